/*
 * Passes blend shape weights to the renderer on the same node and keeps them by name.
 */
#include "avatar/model/face/role_blend_shape.h"

#include "engine/render/skinned_renderer.h"

namespace Kivo {

void RoleBlendShape::UpdateBlendShape(const BlendShapeWeights& weights) {
  m_bsDatas.clear();
  for (const auto& [name, weight] : weights) UpdateSingleBlendShape(name, weight.data);
}

void RoleBlendShape::UpdateSingleBlendShape(const std::string& name, float weight) {
  // The weight is kept as given and clamped only for the mesh: 120 is remembered as 120 but
  // applied as 100.
  m_bsDatas[name] = {name, weight};
  const auto renderer = GetNode().GetComponent<SkinnedRenderer>();
  if (renderer && renderer->GetMesh()) {
    renderer->SetBlendShapeWeight(renderer->GetMesh()->FindBlendShape(name), Clamp(weight, 0.0f, 100.0f));
  }
}

}  // namespace Kivo
