/*
 * Turns a slider value into offsets, turns and scale factors for one bone, and lists the bones
 * that a slider drives. GetBoneModuleValue runs nine axis lists through GetMappedValue, matching
 * entries by bone name.
 */
#include "avatar/model/face/slider_math.h"

#include <algorithm>

namespace Kivo {

float GetMappedValue(float value, float min, float max) {
  // With min -2 and max 5, 50 gives 0.5 * 5 = 2.5 and -50 gives 0.5 * -2 = -1, so min brings its
  // own sign.
  return value > 0 ? Clamp01(value / 100) * max : Clamp01(value / -100) * min;
}

BonePose GetBoneModuleValue(float value, const BoneConfig& slider, const std::string& bone) {
  const auto along = [&](const std::vector<BaseBoneConfig>& axis) {
    float amount = 0;
    for (const BaseBoneConfig& entry : axis) {
      // If an axis names the bone twice, the last entry counts; they are not summed.
      if (entry.bone == bone) amount = GetMappedValue(value, entry.min, entry.max) * entry.coefficient;
    }
    return amount;
  };
  return {.position = {along(slider.position_x), along(slider.position_y), along(slider.position_z)},
          .scale = {1 + along(slider.scale_x), 1 + along(slider.scale_y), 1 + along(slider.scale_z)},
          .rotation = {along(slider.rotation_x), along(slider.rotation_y), along(slider.rotation_z)}};
}

std::vector<std::string> BonesOf(const BoneConfig& slider) {
  std::vector<std::string> bones;
  for (const auto* axis : {&slider.position_x, &slider.position_y, &slider.position_z, &slider.scale_x, &slider.scale_y,
                           &slider.scale_z, &slider.rotation_x, &slider.rotation_y, &slider.rotation_z}) {
    for (const BaseBoneConfig& entry : *axis) {
      if (std::ranges::count(bones, entry.bone) == 0) bones.push_back(entry.bone);
    }
  }
  return bones;
}

}  // namespace Kivo
