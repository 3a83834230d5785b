/*
 * Uploads meshes and flat geometry when they are first asked for, and describes their layout in a
 * vertex array. The vertex array stands for the whole copy: if it is empty or its context has
 * gone, the buffers are made again with it. A shaped copy has its own positions and normals but
 * shares the remaining attributes and the indices of its mesh, so the mesh is uploaded first.
 * Shaped and flat contents are sent again when marked stale, while a plain mesh is sent only when
 * its copy is made.
 */
#include "engine/render/gl/mesh_copy.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

#include "engine/render/mesh.h"
#include "engine/render/surface.h"

namespace Velmor::Gl {
namespace {

template <class T>
size_t SizeInBytes(const std::vector<T>& list) {
  return list.size() * sizeof(T);
}

/// Where each of a mesh's lists starts in its buffer. The positions come first.
struct Layout {
  // Each start is the one before plus the size of that list, so the fields must stay declared in
  // this order. Four vertices with normals and uvs but nothing else give normals 48, uvs 96, and
  // colors, boneWeights and end all 128.
  explicit Layout(const MeshData& data)
      : normals(SizeInBytes(data.positions)),
        uvs(normals + SizeInBytes(data.normals)),
        colors(uvs + SizeInBytes(data.uvs)),
        boneWeights(colors + SizeInBytes(data.colors)),
        end(boneWeights + SizeInBytes(data.boneWeights)) {}

  size_t normals;
  size_t uvs;
  size_t colors;
  size_t boneWeights;
  size_t end;
};

/// Bytes are colours, and shorts are indices.
void Point(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
  // The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER, and the vertex array
  // remembers that buffer. The right one has to be bound before each call.
  const auto* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
  glEnableVertexAttribArray(attribute);
  if (type == GL_UNSIGNED_SHORT) {
    // Keeps the indices as integers for the shader, where the other call would turn them into
    // floats.
    glVertexAttribIPointer(attribute, count, type, static_cast<GLsizei>(stride), start);
  } else {
    // Bytes are normalised, so 255 arrives as 1.0.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride), start);
  }
}

template <class T>
void Fill(GLenum binding, const Object& buffer, std::span<const T> contents, GLenum usage) {
  glBindBuffer(binding, buffer.Name());
  glBufferData(binding, static_cast<GLsizeiptr>(contents.size_bytes()), contents.data(), usage);
}

void UploadVertices(const MeshData& data, const Object& buffer) {
  const Layout layout(data);
  const auto place = [](size_t offset, const auto& list) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), SizeInBytes(list), list.data());
  };
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  // Reserves the whole size first, because glBufferSubData can only write into storage that
  // exists.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(layout.end), nullptr, GL_STATIC_DRAW);
  place(0, data.positions);
  place(layout.normals, data.normals);
  place(layout.uvs, data.uvs);
  place(layout.colors, data.colors);
  place(layout.boneWeights, data.boneWeights);
}

/// Leaves the array bound. `shape` starts with the positions and normals.
Object MakeVertexArray(const Mesh& mesh, const Object& shape) {
  const MeshData& data = mesh.Data();
  const Layout layout(data);
  Object vertexArray(Kind::VertexArray);
  glBindVertexArray(vertexArray.Name());
  // The vertex array records this binding, so drawing with it needs no index buffer bound by hand.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.GpuCopy().indices.Name());

  glBindBuffer(GL_ARRAY_BUFFER, shape.Name());
  Point(POSITION, 3, GL_FLOAT, 0, 0);
  // The same offset serves a mesh's own buffer and a shaped one, since both begin with the
  // positions followed by the normals. A shaped copy must therefore have as many positions as its
  // mesh.
  Point(NORMAL, 3, GL_FLOAT, 0, layout.normals);

  glBindBuffer(GL_ARRAY_BUFFER, mesh.GpuCopy().vertices.Name());
  // A list that is missing leaves its attribute disabled, and every vertex then reads the same
  // constant value.
  if (!data.uvs.empty()) Point(UV, 2, GL_FLOAT, 0, layout.uvs);
  if (!data.colors.empty()) Point(COLOR, 4, GL_UNSIGNED_BYTE, 0, layout.colors);
  if (!data.boneWeights.empty()) {
    Point(BONES, 4, GL_UNSIGNED_SHORT, sizeof(BoneWeights), layout.boneWeights + offsetof(BoneWeights, bones));
    Point(WEIGHTS, 4, GL_FLOAT, sizeof(BoneWeights), layout.boneWeights + offsetof(BoneWeights, weights));
  }
  return vertexArray;
}

}  // namespace

unsigned VertexArrayOf(const Mesh& mesh) {
  MeshCopy& copy = mesh.GpuCopy();
  if (!copy.vertexArray) {
    copy.vertices = Object(Kind::Buffer);
    copy.indices = Object(Kind::Buffer);
    UploadVertices(mesh.Data(), copy.vertices);
    // Reads both buffers back through the mesh's copy, so they have to exist by now.
    copy.vertexArray = MakeVertexArray(mesh, copy.vertices);
    // Relies on the new vertex array still being bound, as binding an index buffer changes the
    // current one.
    Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Data().indices, GL_STATIC_DRAW);
  }
  return copy.vertexArray.Name();
}

unsigned VertexArrayOf(const Mesh& mesh, ShapedCopy& shaped) {
  if (!shaped.vertexArray) {
    VertexArrayOf(mesh);
    shaped.buffer = Object(Kind::Buffer);
    shaped.vertexArray = MakeVertexArray(mesh, shaped.buffer);
    // The new buffer has no contents yet, even if the vectors have not changed since an earlier
    // upload.
    shaped.stale = true;
  }
  if (std::exchange(shaped.stale, false)) Fill<Vec3>(GL_ARRAY_BUFFER, shaped.buffer, shaped.vectors, GL_DYNAMIC_DRAW);
  return shaped.vertexArray.Name();
}

unsigned VertexArrayOf(const FlatGeometry& geometry) {
  MeshCopy& copy = geometry.GpuCopy();
  if (!copy.vertexArray) {
    copy = {Object(Kind::VertexArray), Object(Kind::Buffer), Object(Kind::Buffer), true};
    glBindVertexArray(copy.vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Name());
    Point(POSITION, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    Point(UV, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    Point(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
  }
  if (std::exchange(copy.stale, false)) {
    // Filling the indices binds their buffer, which would otherwise replace the index buffer of
    // whatever vertex array is current. For a new copy, this is also what ties the indices to it.
    glBindVertexArray(copy.vertexArray.Name());
    Fill(GL_ARRAY_BUFFER, copy.vertices, geometry.Vertices(), GL_DYNAMIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, geometry.Indices(), GL_DYNAMIC_DRAW);
  }
  return copy.vertexArray.Name();
}

}  // namespace Velmor::Gl
