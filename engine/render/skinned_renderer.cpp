#include "engine/render/skinned_renderer.h"

#include <algorithm>

#include "engine/render/placement.h"

namespace Velmor {
namespace {

constexpr float FULL_WEIGHT = 100;

bool HasSkin(const std::shared_ptr<Mesh>& mesh) { return mesh && !mesh->UsedBones().empty(); }

}  // namespace

void SkinnedRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  m_shapeWeights.assign(mesh ? mesh->Data().blendShapes.size() : 0, 0);
  m_shaped.reset();
  Renderer::SetMesh(std::move(mesh));
  MarkNodeReshaped();  // A pose looks for its blend shapes again.
}

float SkinnedRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(m_shapeWeights) ? m_shapeWeights[index] : 0;
}

void SkinnedRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= std::ssize(m_shapeWeights) || !std::isfinite(weight)) return;
  m_shapesChanged |= std::exchange(m_shapeWeights[index], weight) != weight;
}

void SkinnedRenderer::AddShapeFootprint(int index, Footprint& footprint) const {
  const auto* first = reinterpret_cast<const std::byte*>(&m_shapeWeights);
  footprint.Add(first, reinterpret_cast<const std::byte*>(&m_shapesChanged + 1) - first);
  if (index >= 0 && index < std::ssize(m_shapeWeights)) footprint.Add(&m_shapeWeights[index], sizeof(float));
}

/// Most shapes are set once by a slider and touch few vertices. Applying them here when a weight changes costs less
/// than doing so for every vertex of every pass of every frame.
Gl::ShapedCopy* SkinnedRenderer::Mould() {
  if (!m_shaped) {
    if (std::ranges::all_of(m_shapeWeights, [](float weight) { return weight == 0; })) return nullptr;
    m_shaped = std::make_shared<Gl::ShapedCopy>();
    m_shapesChanged = true;
  }
  if (!std::exchange(m_shapesChanged, false)) return m_shaped.get();

  const MeshData& data = GetMesh()->Data();
  std::vector<Vec3>& vectors = m_shaped->vectors;
  vectors = data.positions;
  vectors.insert(vectors.end(), data.normals.begin(), data.normals.end());
  for (size_t shape = 0; shape < data.blendShapes.size(); ++shape) {
    const float share = m_shapeWeights[shape] / FULL_WEIGHT;
    if (share == 0) continue;
    for (const BlendShape::Offset& offset : data.blendShapes[shape].offsets) {
      vectors[offset.vertex] += offset.position * share;
      vectors[data.positions.size() + offset.vertex] += offset.normal * share;
    }
  }
  m_shaped->stale = true;
  return m_shaped.get();
}

Mat4 SkinnedRenderer::SkinMatrix(size_t bone) const {
  const std::vector<Mat4>& bindPoses = GetMesh()->Data().bindPoses;
  if (const Node* node = bone < bones.size() ? bones[bone].Get() : nullptr)
    return node->WorldMatrix() * bindPoses[bone];

  const size_t root = std::ranges::find(bones, rootBone) - bones.begin();
  if (rootBone && root < std::min(bones.size(), bindPoses.size())) return rootBone->WorldMatrix() * bindPoses[root];
  return GetNode().WorldMatrix();
}

/// Only the bones that move a vertex are visited, so a small part on a large skeleton costs little.
template <class Visitor>
Bounds SkinnedRenderer::VisitSkinMatrices(Visitor visit) const {
  Bounds bounds;
  for (const Mesh::UsedBone& bone : GetMesh()->UsedBones()) {
    const Mat4 matrix = SkinMatrix(bone.index);
    bounds.Include(bone.bounds.Transformed(matrix));
    visit(bone.index, matrix);
  }
  return bounds;
}

Bounds SkinnedRenderer::WorldBounds() const {
  return HasSkin(GetMesh()) ? VisitSkinMatrices([](size_t, const Mat4&) {}) : Renderer::WorldBounds();
}

void SkinnedRenderer::Place(Placement& placement) {
  placement.shaped = Mould();
  if (!HasSkin(GetMesh())) {
    Renderer::Place(placement);
    return;
  }

  // The stretch from the first used bone to the last is all that takes up room.
  const size_t lowest = GetMesh()->UsedBones().front().index;
  const size_t highest = GetMesh()->UsedBones().back().index;
  const size_t start = placement.matrices.size();
  placement.matrices.resize(start + highest - lowest + 1);
  placement.geometry.placing = Gl::Geometry::Placing::Skinned;
  placement.geometry.firstMatrix = static_cast<int>(start) - static_cast<int>(lowest);
  placement.bounds = VisitSkinMatrices([&](size_t bone, const Mat4& matrix) {
    placement.matrices[start + bone - lowest] = Gl::RowsOf(matrix);
    if (bone == lowest) placement.geometry.mirrored = IsMirrored(matrix);
  });
}

}  // namespace Velmor
