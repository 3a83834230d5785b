/*
 * Mirrors a bundle's geometry, placements, bind poses and animation tracks in place. All of them
 * must change together, or meshes, skeletons and clips would no longer agree.
 */
#include "engine/assets/format/axes.h"

namespace Velmor {
namespace {

void Mirror(std::vector<Vec3>& vectors) {
  for (Vec3& vector : vectors) vector.x = -vector.x;
}

void Convert(NodeData& node) {
  node.position.x = -node.position.x;
  // Mirroring x reverses turns about y and z but keeps those about x.
  node.rotation.y = -node.rotation.y;
  node.rotation.z = -node.rotation.z;
}

void Convert(BundleMesh& mesh) {
  Mirror(mesh.positions);
  Mirror(mesh.normals);
  for (Vec2& uv : mesh.uvs) uv.y = 1 - uv.y;
  for (ShapeData& shape : mesh.shapes) {
    Mirror(shape.positions);
    Mirror(shape.normals);
  }
  for (SubMeshData& subMesh : mesh.subMeshes) {
    // Mirroring alone would turn each triangle's front to the back; corners 0, 1, 2 become 0, 2, 1
    // to undo that.
    for (size_t i = 0; i < subMesh.indices.size(); i += 3) std::swap(subMesh.indices[i + 1], subMesh.indices[i + 2]);
  }
}

void Convert(Mat4& matrix) {
  // This mirrors both the input and the output of the matrix. Element [0][0] would be negated
  // twice, so the loop starts at 1.
  for (int i = 1; i < 4; ++i) {
    matrix[0][i] = -matrix[0][i];
    matrix[i][0] = -matrix[i][0];
  }
}

void Convert(Track& track) {
  const auto negate = [&](size_t component) {
    for (size_t i = component; i < track.values.size(); i += track.Width()) track.values[i] = -track.values[i];
  };
  if (track.property == TrackProperty::Position) negate(0);
  if (track.property == TrackProperty::Rotation) {
    negate(1);
    negate(2);
  }
}

}  // namespace

void ConvertAxes(BundleData& bundle) {
  for (NodeData& node : bundle.nodes) Convert(node);
  for (BundleMesh& mesh : bundle.meshes) Convert(mesh);
  for (SkinData& skin : bundle.skins) {
    for (Mat4& pose : skin.bindPoses) Convert(pose);
  }
  for (ClipData& clip : bundle.clips) {
    for (Track& track : clip.tracks) Convert(track);
  }
}

}  // namespace Velmor
