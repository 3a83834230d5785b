/*
 * Builds one mesh out of the primitives of a glTF mesh, each drawn primitive becoming a sub-mesh
 * over shared vertex arrays. Vertices are appended once for each distinct set of accessors, and
 * the indices are shifted to where that set begins. An attribute's array may lag behind the
 * positions while primitives are added; it is filled up when a later primitive has the attribute,
 * or at the end. Each growth of an array is charged to the source first.
 */
#include "engine/assets/format/mesh_reader.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/assets/format/checks.h"

namespace Velmor {
namespace {

using Gltf::Mode;

Gltf::Index Find(const Gltf::Attributes& attributes, const char* name) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? Gltf::Index() : found->second;
}

// Turns strips and fans into separate triangles. Corners 0 1 2 3 give 0 1 2 and 0 2 3 as a fan, 0
// 1 2 and 1 3 2 as a strip: every odd triangle of a strip swaps its last two corners so that all
// face the same way. Fewer than three corners give nothing. A mode other than triangles or fan is
// treated as a strip, so the caller must have ruled out the rest.
std::vector<uint32_t> Triangulate(std::vector<uint32_t> corners, Mode mode) {
  if (mode == Mode::Triangles) return corners;
  std::vector<uint32_t> triangles;
  for (size_t i = 0; i + 2 < corners.size(); ++i) {
    if (mode == Mode::TriangleFan) {
      triangles.insert(triangles.end(), {corners[0], corners[i + 1], corners[i + 2]});
    } else {
      triangles.insert(triangles.end(), {corners[i], corners[i + 1 + i % 2], corners[i + 2 - i % 2]});
    }
  }
  return triangles;
}

// Good for one mesh only, since Read moves the result out.
class MeshReader {
public:
  explicit MeshReader(GltfSource& source) : m_source(source) {}

  BundleMesh Read(const Gltf::Mesh& mesh) {
    m_mesh.name = mesh.name;
    ForEach("primitive", mesh.primitives, [&](const Gltf::Primitive& primitive) {
      // Points and lines have lower modes and are skipped, as are primitives without positions;
      // neither is an error. AddVertices relies on POSITION being there.
      if (primitive.mode >= Mode::Triangles && Find(primitive.attributes, "POSITION")) AddSubMesh(primitive);
    });
    // Only now is the final number of vertices known.
    PadAttributes();

    const auto names = m_source.Extras<Gltf::Mesh::Extras>(mesh.extras).targetNames;
    for (size_t i = 0; i < m_mesh.shapes.size(); ++i) {
      // Shapes without a name of their own are numbered from 0, and a shape beyond the mesh's
      // weights keeps its default weight.
      m_mesh.shapes[i].name = i < names.size() ? names[i] : "shape " + std::to_string(i);
      if (i < mesh.weights.size()) m_mesh.shapes[i].weight = mesh.weights[i] * Gltf::FULL_WEIGHT;
    }
    return std::move(m_mesh);
  }

private:
  /// The vertices that one set of accessors added to the mesh.
  struct Range {
    size_t first = 0;
    size_t count = 0;
  };

  void AddSubMesh(const Gltf::Primitive& primitive) {
    Require(primitive.mode <= Mode::TriangleFan, "its mode is unknown");
    // Primitives that share their accessors share their vertices.
    const auto [known, isNew] = m_ranges.try_emplace({primitive.attributes, primitive.targets});
    if (isNew) known->second = AddVertices(primitive);
    const Range range = known->second;

    std::vector<uint32_t> corners;
    if (primitive.indices) {
      corners = m_source.Integers(*primitive.indices, 1);
      // Checked before the shift, so that an index cannot reach the vertices of another primitive.
      // The maximum needs at least one corner, which holds because the source refuses empty
      // accessors.
      Require(std::ranges::max(corners) < range.count, "an index is out of range");
      // Corner 2 of a range that begins at 100 becomes vertex 102.
      for (uint32_t& corner : corners) corner += range.first;
    } else {
      m_source.Charge(range.count * sizeof(uint32_t));
      corners.resize(range.count);
      std::iota(corners.begin(), corners.end(), range.first);
    }
    // An upper bound, charged before the triangles are built: n corners make at most n - 2
    // triangles of three indices each.
    if (primitive.mode != Mode::Triangles) m_source.Charge(corners.size() * 3 * sizeof(uint32_t));
    m_mesh.subMeshes.push_back(
        {Triangulate(std::move(corners), primitive.mode), primitive.material.value_or(NO_INDEX)});
  }

  Range AddVertices(const Gltf::Primitive& primitive) {
    const Gltf::Attributes& attributes = primitive.attributes;
    // Taken before positions grow. The new vertices begin at the present end of the positions, and
    // all other attributes are placed by this same range.
    const Range range{m_mesh.positions.size(),
                      At(m_source.Records().accessors, attributes.at("POSITION"), "accessor").count};
    AddFloats(m_mesh.positions, Find(attributes, "POSITION"), range);
    AddFloats(m_mesh.normals, Find(attributes, "NORMAL"), range);
    AddFloats(m_mesh.uvs, Find(attributes, "TEXCOORD_0"), range);
    AddFloats(m_mesh.weights, Find(attributes, "WEIGHTS_0"), range);
    if (const auto joints = Find(attributes, "JOINTS_0")) AddJoints(*joints, range);
    if (const auto colors = Find(attributes, "COLOR_0")) AddColors(*colors, range);

    // Target i of every primitive feeds shape i, so the mesh has as many shapes as its primitive
    // with the most targets.
    if (m_mesh.shapes.size() < primitive.targets.size()) m_mesh.shapes.resize(primitive.targets.size());
    for (size_t i = 0; i < primitive.targets.size(); ++i) {
      AddFloats(m_mesh.shapes[i].positions, Find(primitive.targets[i], "POSITION"), range);
      AddFloats(m_mesh.shapes[i].normals, Find(primitive.targets[i], "NORMAL"), range);
    }
    return range;
  }

  template <typename Vector>
  void AddFloats(std::vector<Vector>& values, Gltf::Index accessor, Range range) {
    if (!accessor) return;
    // The element type sets the width asked for: three floats in a Vec3 mean an accessor of width
    // 3, and another type is refused by the source.
    constexpr size_t WIDTH = sizeof(Vector) / sizeof(float);
    const std::vector<float> numbers = m_source.Floats(*accessor, WIDTH);
    std::memcpy(MakeRoom(values, range, numbers.size() / WIDTH), numbers.data(), numbers.size() * sizeof(float));
  }

  void AddJoints(int accessor, Range range) {
    const std::vector<uint32_t> numbers = m_source.Integers(accessor, 4);
    // Checked while still 32 bits wide; the cast below would otherwise wrap 65536 to joint 0.
    Require(std::ranges::max(numbers) <= UINT16_MAX, "a joint is out of range");
    auto* joints = MakeRoom(m_mesh.joints, range, numbers.size() / 4);
    for (size_t i = 0; i < numbers.size(); ++i) joints[i / 4][i % 4] = static_cast<uint16_t>(numbers[i]);
  }

  void AddColors(int accessor, Range range) {
    // Any width but 3 is asked for as 4, so that Floats refuses what is neither. Colors of width 3
    // get an alpha of 1.
    const size_t width = m_source.Width(accessor) == 3 ? 3 : 4;
    const std::vector<float> numbers = m_source.Floats(accessor, width);
    Color* color = MakeRoom(m_mesh.colors, range, numbers.size() / width);
    for (size_t i = 0; i < numbers.size(); i += width) {
      *color++ = {numbers[i], numbers[i + 1], numbers[i + 2], width == 4 ? numbers[i + 3] : 1};
    }
  }

  template <typename T>
  T* MakeRoom(std::vector<T>& values, Range range, size_t count) {
    // Each attribute must cover exactly the vertices that the POSITION accessor counted.
    Require(count == range.count, "its attributes differ in length");
    // Also fills the gap before the range, left by earlier primitives without this attribute. The
    // returned pointer holds only until the same array grows again.
    Grow(values, range.first + range.count);
    return &values[range.first];
  }

  /// Vertices whose primitive lacks an attribute get zeros, or white.
  template <typename T>
  void Grow(std::vector<T>& values, size_t size) {
    // The difference cannot go below zero, because ranges are added in ascending order and no
    // array is ever longer than the positions.
    m_source.Charge((size - values.size()) * sizeof(T));
    if constexpr (std::same_as<T, Color>) {
      values.resize(size, {1, 1, 1, 1});
    } else {
      values.resize(size, T{});
    }
  }

  // An attribute that no primitive had stays empty, which means absent. With primitives of 100 and
  // 50 vertices and normals on the first alone, the normals grow from 100 to 150.
  void PadAttributes() {
    const auto pad = [this](auto&... attributes) {
      ((attributes.empty() ? void() : Grow(attributes, m_mesh.positions.size())), ...);
    };
    pad(m_mesh.normals, m_mesh.uvs, m_mesh.colors, m_mesh.joints, m_mesh.weights);
    for (ShapeData& shape : m_mesh.shapes) {
      // Padded even when empty, because validation wants a position in each shape for every vertex
      // of the mesh.
      Grow(shape.positions, m_mesh.positions.size());
      pad(shape.normals);
    }
  }

  GltfSource& m_source;
  BundleMesh m_mesh;
  std::map<std::pair<Gltf::Attributes, std::vector<Gltf::Attributes>>, Range> m_ranges;
};

}  // namespace

// A fresh reader for each call, so vertices are shared between the primitives of a mesh but not
// between meshes.
BundleMesh ReadMesh(GltfSource& source, const Gltf::Mesh& mesh) { return MeshReader(source).Read(mesh); }

}  // namespace Velmor
