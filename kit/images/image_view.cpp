#include "kit/images/image_view.h"

#include <utility>

#include "kit/images/fit.h"

namespace Pellix::UI {
namespace {

const PropertyId FitParams = "_FitParams";
const PropertyId WidthHeightRadiusProps = "_WidthHeightRadius";
const PropertyId EachCornerRadiusProps = "_EachCornerRadius";
const PropertyId UvRectProps = "_UVRect";

Vec4 Fit(ImageView::ScaleType scaleType, float rectRatio, float textureRatio) {
  using enum ImageView::ScaleType;
  switch (scaleType) {
    case FitX: return FitWidth(rectRatio, textureRatio, 0.5f);
    case FitY: return FitHeight(rectRatio, textureRatio, 0.5f);
    case FitCenter: return FitInside(rectRatio, textureRatio, 0.5f);
    case FitStart: return FitInside(rectRatio, textureRatio, 1);
    case FitEnd: return FitInside(rectRatio, textureRatio, 0);
    case CenterCrop: return FitCovering(rectRatio, textureRatio);
    case FitXY: break;
  }
  return {1, 0, 1, 0};
}

}  // namespace

void ImageView::OnCreate() {
  // A copy may be given a texture before it starts, which must not change the fit of its original.
  if (GetMaterial()) SetMaterial(std::make_shared<Material>(*GetMaterial()));
}

void ImageView::OnEnable() {
  if (std::exchange(needFreshOnEnable, false)) FreshFitParams();
}

void ImageView::OnStart() {
  SetMaterial();
  FreshFitParams();
  SetRoundCorner(GetElement().LocalRect());
}

void ImageView::SetMaterial() {
  if (const Shader* shader = Shader::Find("Custom/ImageHelper")) SetMaterial(std::make_shared<Material>(shader));
}

void ImageView::FreshFitParams() {
  const Vec2 size = GetElement().Size();
  if (!GetMaterial() || !HasTexture() || size.x == 0 || size.y == 0) return;
  const Vec2 textureSize(GetTexture()->Width(), GetTexture()->Height());
  GetMaterial()->SetVector(FitParams, Fit(scaleType, size.x / size.y, textureSize.x / textureSize.y));
}

void ImageView::SetRoundCorner(const Rect& rect) {
  if (!GetMaterial()) return;
  const bool eachCorner = glm::any(glm::greaterThan(cornerRadius, Vec4(0)));
  GetMaterial()->SetVector(WidthHeightRadiusProps, {rect.width, rect.height, 0, 0});
  GetMaterial()->SetVector(EachCornerRadiusProps, eachCorner ? cornerRadius : Vec4(radius));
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
  if (GetMaterial()) GetMaterial()->SetVector(UvRectProps, Vec4(UvRect().Min(), UvRect().Size()));
}

}  // namespace Pellix::UI
