/*
 * Rebuilds a bundle's mesh in the renderer's layout: one index list cut into ranges, blend shapes
 * cut down to the vertices they change, and bone weights only when there is a skin.
 */
#include "engine/assets/mesh_import.h"

namespace Velmor {
namespace {

BlendShape ImportShape(const ShapeData& shape) {
  BlendShape imported{.name = shape.name};
  for (uint32_t vertex = 0; vertex < shape.positions.size(); ++vertex) {
    const Vec3 normal = shape.normals.empty() ? Vec3(0) : shape.normals[vertex];
    // Untouched vertices are left out, so each offset names its vertex: a shape that moves only
    // vertex 5 of 100 gets a single entry.
    if (shape.positions[vertex] == Vec3(0) && normal == Vec3(0)) continue;
    imported.offsets.push_back({vertex, shape.positions[vertex], normal});
  }
  return imported;
}

}  // namespace

MeshData ImportMesh(const BundleMesh& mesh, const SkinData* skin) {
  MeshData data{.positions = mesh.positions, .normals = mesh.normals, .uvs = mesh.uvs};
  for (const Color& color : mesh.colors) data.colors.push_back(Color32::From(color));
  for (const ShapeData& shape : mesh.shapes) data.blendShapes.push_back(ImportShape(shape));
  for (const SubMeshData& subMesh : mesh.subMeshes) {
    // The start must be taken before the indices are appended: submeshes of 6 and 3 indices become
    // {0, 6} and {6, 3}.
    data.subMeshes.push_back(
        {static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(subMesh.indices.size())});
    data.indices.insert(data.indices.end(), subMesh.indices.begin(), subMesh.indices.end());
  }
  if (!skin) return data;

  data.bindPoses = skin->bindPoses;
  for (size_t vertex = 0; vertex < mesh.joints.size(); ++vertex) {
    const Vec4& weights = mesh.weights[vertex];
    data.boneWeights.push_back({mesh.joints[vertex], {weights.x, weights.y, weights.z, weights.w}});
  }
  return data;
}

}  // namespace Velmor
