/*
 * Each frame overwrites the current quality settings' shadow distance with the target's distance,
 * height left out, plus an offset.
 */
#include "kit/environment/camera_shadow_distance.h"

#include <cmath>

#include "engine/core/device.h"

namespace Kivo {

void CameraShadowDistance::OnFrame() {
  if (!TargetGO) return;
  const Vec3 offset = GetNode().Position() - TargetGO->Position();
  Quality::Current().Settings().shadowDistance = std::hypot(offset.x, offset.z) + OffsetDistance;
}

}  // namespace Kivo
