// Shows a texture fitted into its rectangle and with round corners, both by the shader of a material of its own. It
// reads its settings when it starts, and fits again whenever its texture changes.
#pragma once

#include "kit/images/custom_raw_image.h"

namespace Pellix::UI {

class ImageView : public CustomRawImage {
public:
  /// FitStart lies against the top or the right, and FitEnd against the bottom or the left.
  enum class ScaleType { FitX, FitY, FitXY, FitCenter, FitStart, FitEnd, CenterCrop };

  ScaleType scaleType = ScaleType::FitXY;
  float radius = 0;
  /// Clockwise from the top left. It replaces `radius` when any of the four is above 0.
  Vec4 cornerRadius{0};

  using CustomRawImage::SetMaterial;
  /// Gives the view a new material of the image shader.
  void SetMaterial();
  void FreshFitParams();
  void SetRoundCorner(const Rect& rect);

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTextureChanged(bool haveOldTexture) override;
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
  // The placements. Each needs a texture.
  void FitX(const Rect& rect, float offsetRate);
  void FitY(const Rect& rect, float offsetRate);
  void FitInside(const Rect& rect, float offsetRate);
  void CenterInside(const Rect& rect) { FitInside(rect, 0.5f); }
  void FitStart(const Rect& rect) { FitInside(rect, 1); }
  void FitEnd(const Rect& rect) { FitInside(rect, 0); }
  void CenterCrop(const Rect& rect);
  void FitXY();

  float TextureRatio() const;
  void SetShaderValue(PropertyId id, const Vec4& value);
  Routine FreshNextFrame();

  bool needFreshOnEnable = false;
};

}  // namespace Pellix::UI
