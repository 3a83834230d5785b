// Looks along its node's z axis and draws the layers of its mask, onto the screen or into a target. Enabled cameras
// draw every frame, those with a target first, each kind by rising `depth`.
//
// A base camera may have a stack of overlay cameras: right after its own picture, each enabled one in the stack draws
// over it in turn, into the same target, with the depth cleared. An overlay camera draws nothing on its own, and
// anything that draws the base (a shot too) draws its stack with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/render/render_target.h"

namespace Velmor {

class Camera : public Component {
public:
  enum class Clear {
    /// To `backgroundColor`.
    Color,
    /// To the active scene's sky, or to `backgroundColor` when it has none.
    Sky,
    /// Keeps the picture of the cameras before it, and draws in front of it.
    Depth,
  };

  enum class RenderType { Base, Overlay };

  /// The first enabled camera marked `isMain`; else the first enabled one that draws the screen; else none.
  static Ref<Camera> Main();

  /// Draws into `target` at once, enabled or not. Throws GraphicsError without a target or a graphics device.
  void Render();

  /// The size of the target, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;

  /// From the world into the camera's space, where z is the distance ahead. The node's scale plays no part.
  Mat4 ViewMatrix() const;

  /// Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left. Their z is the distance
  /// ahead of the camera in metres.
  Vec3 WorldToViewportPoint(const Vec3& point) const;
  Vec3 WorldToScreenPoint(const Vec3& point) const;
  Vec3 ViewportToWorldPoint(const Vec3& point) const;
  Vec3 ScreenToWorldPoint(const Vec3& point) const;
  /// The ray starts on the near plane.
  Ray ViewportPointToRay(const Vec2& point) const;
  Ray ScreenPointToRay(const Vec2& point) const;

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height of an orthographic picture, in metres.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask layerMask = Layers::ALL;
  Clear clear = Clear::Sky;
  Color backgroundColor{0, 0, 0, 0};
  float depth = 0;
  bool isMain = false;
  bool drawsShadows = true;
  bool postProcessing = true;
  /// False for a picture of which only alpha is read, such as a test of what it covers: its colours are left out.
  bool drawsColours = true;
  RenderType renderType = RenderType::Base;
  /// Of a base camera on the screen: its picture keeps colours beyond white, which bloom then spreads, when the
  /// device can draw them.
  bool allowHDR = false;
  /// Of a base camera on the screen: its picture has the samples that the quality settings give, or else one.
  bool allowMSAA = true;
  /// This renderer culls by the view's frustum alone and ignores the switch; scenes may set it for renderers that do.
  bool useOcclusionCulling = false;
  VELMOR_FIELDS(orthographic, fieldOfView, orthographicSize, nearClip, farClip, layerMask, clear, backgroundColor,
                depth, isMain, drawsShadows, postProcessing, renderType, allowHDR, allowMSAA, useOcclusionCulling)

  /// The overlay cameras that draw after this one, in order. Others in the list are skipped.
  std::vector<Ref<Camera>> stack;

  /// Null for the screen.
  std::shared_ptr<RenderTarget> target;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmor
