/*
 * Turns the scale type, the corner radii and the shown part of the texture into vectors on the
 * view's material. The fit is worked out at the start and on each change of texture; a change that
 * replaces another texture also brings a second fit, on the next frame or, if the view is not
 * live, when it is next enabled. Values live in the material, so replacing that means sending them
 * again.
 */
#include "kit/images/image_view.h"

#include <utility>

#include "kit/images/fit.h"

namespace Pellix::UI {
namespace {

const PropertyId FitParams = "_FitParams";
const PropertyId WidthHeightRadiusProps = "_WidthHeightRadius";
const PropertyId EachCornerRadiusProps = "_EachCornerRadius";
const PropertyId UvRectProps = "_UVRect";

float Ratio(const Rect& rect) { return rect.width / rect.height; }

}  // namespace

void ImageView::OnCreate() {
  // A copy may be given a texture before it starts, which must not change the fit of its original.
  if (GetMaterial()) SetMaterial(std::make_shared<Material>(*GetMaterial()));
}

void ImageView::OnEnable() {
  // The flag is cleared as it is read, so one delayed change brings one fit.
  if (std::exchange(needFreshOnEnable, false)) FreshFitParams();
}

void ImageView::OnStart() {
  // Comes first, because the two calls below write into the material it makes.
  SetMaterial();
  FreshFitParams();
  SetRoundCorner(GetElement().LocalRect());
}

void ImageView::SetMaterial() {
  // If the shader is not found, the view keeps the material it had.
  if (const Shader* shader = Shader::Find("Custom/ImageHelper")) SetMaterial(std::make_shared<Material>(shader));
}

void ImageView::FreshFitParams() {
  const Rect& rect = GetElement().LocalRect();
  // A side of 0 would spoil the ratios, so the former fit stays until the next call.
  if (!HasTexture() || rect.width == 0 || rect.height == 0) return;
  switch (scaleType) {
    case ScaleType::FitX: return FitX(rect, 0.5f);
    case ScaleType::FitY: return FitY(rect, 0.5f);
    case ScaleType::FitCenter: return CenterInside(rect);
    case ScaleType::FitStart: return FitStart(rect);
    case ScaleType::FitEnd: return FitEnd(rect);
    case ScaleType::CenterCrop: return CenterCrop(rect);
    default: return FitXY();
  }
}

float ImageView::TextureRatio() const {
  return static_cast<float>(GetTexture()->Width()) / static_cast<float>(GetTexture()->Height());
}

void ImageView::FitX(const Rect& rect, float offsetRate) {
  SetShaderValue(FitParams, FitWidth(Ratio(rect), TextureRatio(), offsetRate));
}

void ImageView::FitY(const Rect& rect, float offsetRate) {
  SetShaderValue(FitParams, FitHeight(Ratio(rect), TextureRatio(), offsetRate));
}

void ImageView::FitInside(const Rect& rect, float offsetRate) {
  // Picks the side that leaves the whole texture visible. A 2:1 rectangle with a square texture is
  // fitted by height: u has scale 2 and, when centred, offset -0.5, so it runs from -0.5 to 1.5
  // and the texture fills the middle half.
  if (Ratio(rect) > TextureRatio()) return FitY(rect, offsetRate);
  FitX(rect, offsetRate);
}

void ImageView::CenterCrop(const Rect& rect) { SetShaderValue(FitParams, FitCovering(Ratio(rect), TextureRatio())); }

void ImageView::FitXY() { SetShaderValue(FitParams, {1, 0, 1, 0}); }

void ImageView::SetShaderValue(PropertyId id, const Vec4& value) {
  if (GetMaterial()) GetMaterial()->SetVector(id, value);
}

void ImageView::SetRoundCorner(const Rect& rect) {
  // One corner above 0 is enough to drop the common radius, and the corners left at 0 are then
  // square.
  const bool eachCorner = glm::any(glm::greaterThan(cornerRadius, Vec4(0)));
  // The size is sent only here, so after a resize the corners need another call.
  SetShaderValue(WidthHeightRadiusProps, {rect.width, rect.height, 0, 0});
  SetShaderValue(EachCornerRadiusProps, eachCorner ? cornerRadius : Vec4(radius));
}

void ImageView::OnTextureChanged(bool haveOldTexture) {
  FreshFitParams();
  if (!haveOldTexture) return;
  // The rectangle may follow the texture a frame later.
  if (IsLive()) {
    StartRoutine(FreshNextFrame());
  } else {
    needFreshOnEnable = true;
  }
}

Routine ImageView::FreshNextFrame() {
  co_await NextFrame{};
  FreshFitParams();
}

void ImageView::BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) {
  CustomRawImage::BuildMesh(mesh, rect, pixelsPerUnit);
  // By this the shader tells from a texture coordinate how near a corner it is.
  SetShaderValue(UvRectProps, Vec4(UvRect().Min(), UvRect().Size()));
}

}  // namespace Pellix::UI
