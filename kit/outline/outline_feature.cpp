#include "kit/outline/outline_feature.h"

namespace Kivo {

void OutlineFeature::Create() {
  if (!OutlineSettings) return;
  _stencilPass = std::make_unique<StencilPass>(OutlineSettings);
  _outlinePass = std::make_unique<OutlinePass>(OutlineSettings);
}

void OutlineFeature::AddRenderPasses(std::vector<RenderPass*>& passes) {
  // Settings that came after Create have no passes yet.
  if (!OutlineSettings || !_outlinePass) return;
  passes.push_back(_stencilPass.get());
  passes.push_back(_outlinePass.get());
}

}  // namespace Kivo
