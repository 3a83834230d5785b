// Draws a solid outline of constant pixel width around everything on some layers, for every camera. Set
// `OutlineSettings` and hand the feature to Graphics::AddFeature; Graphics::RemoveFeature stops it.
#pragma once

#include <memory>

#include "kit/outline/outline_passes.h"

namespace Kivo {

class OutlineFeature final : public RenderFeature {
public:
  using Settings = OutlineStyle;

  void Create() override;
  void AddRenderPasses(std::vector<RenderPass*>& passes) override;

  /// Without them the feature does nothing.
  std::shared_ptr<Settings> OutlineSettings;

private:
  std::unique_ptr<OutlinePass> _outlinePass;
  std::unique_ptr<StencilPass> _stencilPass;
};

}  // namespace Kivo
