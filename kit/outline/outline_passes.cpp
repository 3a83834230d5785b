#include "kit/outline/outline_passes.h"

#include <algorithm>
#include <cmath>

namespace Kivo {
namespace {

/// An object is outlined if its shader has a pass with one of these names.
constexpr std::string_view SHADER_TAGS[] = {"SRPDefaultUnlit", "UniversalForward", "LightweightForward"};

/// The passes of outline.glsl.
enum Pass : size_t { MARK, SILHOUETTE, SEED, FLOOD, PAINT };

/// Steps of 2^(n-1), ... 2, 1 pixels together reach 2^n - 1.
int FloodStepCount(float width) {
  if (!(width > 0)) return 0;
  return static_cast<int>(std::ceil(std::log2(std::min<double>(width, Image::MAX_SIDE) + 1)));
}

}  // namespace

OutlineShaderPass::OutlineShaderPass(std::shared_ptr<const OutlineStyle> settings)
    : RenderPass(settings->RenderPassEvent),
      _settings(std::move(settings)),
      _filteringSettings{_settings->LayerMask, SHADER_TAGS, _settings->SortingCriteria} {}

void StencilPass::Execute(PassContext& context) {
  context.DrawObjects(context.CameraTarget(), _filteringSettings, _stencilMaterial, MARK);
}

OutlinePass::OutlinePass(std::shared_ptr<const OutlineStyle> settings) : OutlineShaderPass(std::move(settings)) {
  _outlineMaterial.SetColor("_OutlineColor", _settings->Color);
  _outlineMaterial.SetFloat("_OutlineWidth", std::max(_settings->Width, 1.f));
}

void OutlinePass::Execute(PassContext& context) {
  // Every camera runs this, and a flood of nothing would cost as much as any other.
  if (!context.SeesAny(_filteringSettings)) return;

  RenderTarget& cameraColor = context.CameraTarget();
  const auto borrow = [&](TextureFormat format) {
    return context.TemporaryTarget({.width = cameraColor.Width(),
                                    .height = cameraColor.Height(),
                                    .depth = false,
                                    .format = format,
                                    .filter = TextureFilter::Point});
  };
  const auto silhouetteBuffer = borrow(TextureFormat::Alpha8);
  const auto nearestPoint = borrow(TextureFormat::Rg32Float);
  const auto nearestPointPingPong = borrow(TextureFormat::Rg32Float);

  context.Clear(*silhouetteBuffer, Color::Clear());
  context.DrawObjects(*silhouetteBuffer, _filteringSettings, _outlineMaterial, SILHOUETTE);
  context.Copy(silhouetteBuffer, *nearestPoint, _outlineMaterial, SEED);

  static const PropertyId axisWidth("_AxisWidth");
  for (int power = FloodStepCount(_settings->Width) - 1; power >= 0; --power) {
    // The half pixel keeps the shader's truncation clear of rounding errors.
    const float step = std::exp2(static_cast<float>(power)) + 0.5f;
    GlobalShaderValues().SetVector(axisWidth, {step, 0, 0, 0});
    context.Copy(nearestPoint, *nearestPointPingPong, _outlineMaterial, FLOOD);
    GlobalShaderValues().SetVector(axisWidth, {0, step, 0, 0});
    context.Copy(nearestPointPingPong, *nearestPoint, _outlineMaterial, FLOOD);
  }
  context.Copy(nearestPoint, cameraColor, _outlineMaterial, PAINT);
}

}  // namespace Kivo
