// The two passes of an outline. The first marks the objects' own samples in the camera's stencil. The second draws
// their silhouette, floods it outwards until every pixel near it knows its nearest covered one, and paints the
// unmarked samples that are near enough.
#pragma once

#include <memory>
#include <string_view>

#include "kit/outline/outline_style.h"

namespace Kivo {

/// What both passes start from.
class OutlineShaderPass : public RenderPass {
public:
  static constexpr std::string_view ShaderName = "Hidden/Outline";

protected:
  explicit OutlineShaderPass(std::shared_ptr<const OutlineStyle> settings);

  std::shared_ptr<const OutlineStyle> _settings;
  ObjectFilter _filteringSettings;
};

class StencilPass final : public OutlineShaderPass {
public:
  explicit StencilPass(std::shared_ptr<const OutlineStyle> settings) : OutlineShaderPass(std::move(settings)) {}

  void Execute(PassContext& context) override;

private:
  Material _stencilMaterial{ShaderName};
};

class OutlinePass final : public OutlineShaderPass {
public:
  /// The material takes the colour and the width now, and does not follow later changes.
  explicit OutlinePass(std::shared_ptr<const OutlineStyle> settings);

  void Execute(PassContext& context) override;

private:
  Material _outlineMaterial{ShaderName};
};

}  // namespace Kivo
