// What face sliders do to bones. A slider at 0 does nothing; towards 100 it moves a bone by its `max`, and towards
// -100 by its `min`. Where several drive one bone, offsets and turns add up and scales multiply.
#pragma once

#include <string>
#include <vector>

#include "avatar/records/face_config.h"
#include "engine/core/math.h"

namespace Kivo {

/// A bone's local placement, or a change to one. The rotation is Euler angles in degrees.
struct BonePose {
  Vec3 position;
  Vec3 scale{1};
  Vec3 rotation;

  BonePose Then(const BonePose& change) const {
    return {position + change.position, scale * change.scale, rotation + change.rotation};
  }
};

/// Values beyond the slider's range count as its ends.
float GetMappedValue(float value, float min, float max);

/// The change that one slider makes to one bone.
BonePose GetBoneModuleValue(float value, const BoneConfig& slider, const std::string& bone);

/// Each bone once, in the order in which the slider first names it.
std::vector<std::string> BonesOf(const BoneConfig& slider);

}  // namespace Kivo
