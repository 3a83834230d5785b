// The renderer's part in a frame: cameras with a target draw, and then, if the host can show it, the screen is put
// together from the other cameras and the overlays. A service of the world.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"

namespace Velmor {

class FrameDrawer {
public:
  FrameDrawer();

  /// From now on frames draw.
  static void JoinFrames();

  void DrawIntoTarget(const Camera& camera);
  Image Photograph(Camera& camera, const TargetSpec& spec);
  void Photograph(Camera& camera, const TargetSpec& spec, Image& asHeld);
  void Photograph(Camera& camera, const TargetSpec& spec, std::span<const PixelRect> parts, std::span<Image> asHeld);
  Image Screenshot();

  Pipeline& GetPipeline() { return m_pipeline; }
  Graphics::Statistics LastPicture() const;

  bool screenVisible = true;

private:
  /// Lends the camera a temporary target, in which `draw` has it draw and reads what it drew.
  void Photograph(Camera& camera, const TargetSpec& spec, const std::function<void(RenderTarget&)>& draw);
  void DrawFrame();
  void DrawWithStack(const Camera& camera, const std::shared_ptr<RenderTarget>& target, float pixelScale);
  bool IsPictureDue();
  void CollectCameras(bool withTarget);
  void ClearIfKept(const Camera& first, RenderTarget& target);
  /// Begins a picture of the screen, which EndPicture ends once its overlays are drawn.
  void DrawScreenCameras();
  void EndPicture();
  void ComposeScreen();
  void DrawOverlays();

  Gl::Device& m_device;
  Pipeline m_pipeline{m_device};
  /// The screen cameras' last picture, at the render scale. Null while there is no such camera.
  std::shared_ptr<RenderTarget> m_picture;
  /// Unscaled time.
  double m_nextPictureAt = 0;
  std::vector<Ref<Camera>> m_cameras;
  std::vector<Ref<Surface>> m_overlays;
  /// The device's running totals as the last picture began and as it was done. A frame that only composes the last
  /// picture again leaves them.
  Graphics::Statistics m_pictureStart;
  Graphics::Statistics m_pictureEnd;
  bool m_drawingPicture = false;
};

}  // namespace Velmor
