// Effects that add passes of their own to every camera's picture, on the screen or off it. See Graphics::AddFeature.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layers.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace Velmor {

enum class RenderStage {
  /// Before anything is drawn, the shadow map too.
  BeforeRendering = 0,
  BeforeOpaque = 250,
  AfterTransparent = 500,
};

enum class DrawOrder {
  /// By queue, and then from front to back.
  Opaque,
  /// By sorting order, then by queue, and then from back to front.
  Transparent,
};

/// Which of the objects that a camera sees are drawn.
struct ObjectFilter {
  LayerMask layerMask = Layers::ALL;
  /// Their material must have an enabled pass with one of these names, or one without a name.
  std::span<const std::string_view> passNames;
  DrawOrder order = DrawOrder::Opaque;
};

/// One camera's picture while it is being drawn.
class PassContext {
public:
  virtual RenderTarget& CameraTarget() = 0;
  /// The enabled lights whose mask shares a layer with the camera's; the first is the one that lights the picture.
  virtual std::span<const Ref<Light>> VisibleLights() const = 0;
  /// A target that is the caller's until this camera is done. What it holds at first is undefined.
  virtual const std::shared_ptr<RenderTarget>& TemporaryTarget(const TargetSpec& spec) = 0;

  /// Whether DrawObjects would draw anything.
  virtual bool SeesAny(const ObjectFilter& filter) const = 0;
  virtual void Clear(RenderTarget& target, const Color& color) = 0;
  /// Draws the objects with one pass of `material` in place of their own.
  virtual void DrawObjects(RenderTarget& target, const ObjectFilter& filter, const Material& material, size_t pass) = 0;
  /// Covers `target` with one pass of `material`, which finds `source` in "_MainTex".
  virtual void Copy(const std::shared_ptr<RenderTarget>& source, RenderTarget& target, const Material& material,
                    size_t pass) = 0;

protected:
  ~PassContext() = default;
};

class RenderPass {
public:
  explicit RenderPass(RenderStage stage) : stage(stage) {}
  virtual ~RenderPass() = default;

  virtual void Execute(PassContext& context) = 0;

  const RenderStage stage;
};

class RenderFeature {
public:
  virtual ~RenderFeature() = default;

  /// Makes the passes.
  virtual void Create() = 0;
  /// Appends those that one camera is to run. Within a stage they run in this order.
  virtual void AddRenderPasses(std::vector<RenderPass*>& passes) = 0;

  std::string name;
};

}  // namespace Velmor
