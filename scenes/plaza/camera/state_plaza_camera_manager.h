// The plaza's camera rig: the far virtual camera, which shows the whole plaza, and the point on the ground that it
// follows, the far target; and the near virtual camera, which frames one character, with the point that it follows
// and aims at, the near target. The camera controller moves the far target; the far camera keeps its offset to it (its
// `follow` is the far target), so moving the far target by a vector moves the main camera by the same vector.
//
// The far camera is live while its node is active and the near one otherwise: the scene has the near camera enabled
// before the far one, and the camera director blends between them. The scene sets all four fields.
#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/motion/virtual_camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class StatePlazaCameraManager : public Component {
public:
  /// Two positions closer than this are one.
  static constexpr float SAME_POSITION_TOLERANCE = 0.01f;

  /// Shown while its node is active.
  Ref<VirtualCamera> FarCamera;
  Ref<Node> FarTargetTransform;
  /// Follows and aims at the near target.
  Ref<VirtualCamera> NearCamera;
  Ref<Node> NearTargetTransform;

  /// Moves the near target there and shows the near camera. An `aimScreenY` of exactly -1 keeps the aim's height;
  /// otherwise it is the target's height in the picture, from its top, from 0 to 1.
  void Change2NearCamera(const Vec3& position, float aimScreenY);
  /// Moves the far target there and shows the far camera.
  void Change2FarCamera(const Vec3& position);
  static bool IsSamePosition(const Vec3& position1, const Vec3& position2);
};

}  // namespace Kivo
