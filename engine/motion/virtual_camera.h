// A scene marks its points of view with virtual cameras, which draw nothing, and puts a CameraDirector beside the
// real camera. Of the enabled virtual cameras the one enabled last is live, and the director takes the camera there.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/motion/easing.h"

namespace Velmor {

/// Looks along its node's z axis.
class VirtualCamera : public Component {
public:
  explicit VirtualCamera(float fieldOfView = 40) : fieldOfView(fieldOfView) {}

  /// Vertical, in degrees.
  float fieldOfView;

  /// While set, the node is kept at `followOffset` from this one, in world space, whenever cameras are directed:
  /// moving the target by a vector moves the view by the same vector. The rotation is left alone.
  Ref<Node> follow;
  Vec3 followOffset{0};

  /// While set, the node is turned after it has followed, so that this one shows in the middle across and at
  /// `aimScreenY` up and down, kept upright. Nothing turns while the two stand at one point.
  Ref<Node> aim;
  /// From the top of the picture, as a fraction of its height, from 0 to 1: 0.5 is the middle.
  float aimScreenY = 0.5f;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Moves the Camera on its node, after the late hooks. It cuts to the first live view it finds, and blends to each
/// later one; a blend that is interrupted sets out anew from where it had got to.
class CameraDirector : public Component {
public:
  /// 0 cuts.
  float blendSeconds = 1;
  Ease blendEase = Ease::InOutQuad;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class VirtualCameraSystem;

  struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView;
  };

  void Follow(VirtualCamera& live);

  Ref<VirtualCamera> m_target;
  std::optional<View> m_shown;
  std::optional<View> m_blendFrom;
  float m_blendTime = 0;
};

}  // namespace Velmor
