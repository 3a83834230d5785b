// A motion that the host wants one of a pair of avatars to play. It arrives as JSON.
#pragma once

#include <cstdint>
#include <string>

#include "avatar/records/avatar_types.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace Kivo {

struct AIOAnimationModel {
  /// The only `actionType` that is played.
  static constexpr int MOTION = 1;

  int64_t uid = 0;
  int maleAnimationId = 0;
  int femaleAnimationId = 0;
  int actionType = 0;
  VELMOR_FIELDS(uid, maleAnimationId, femaleAnimationId, actionType)

  int TargetGenderActionId(Gender gender) const {
    return gender == Gender::Female ? femaleAnimationId : maleAnimationId;
  }

  std::string ToString() const {
    return Format("uid:{0},maleAnimationId:{1},femaleAnimationId:{2},actionType:{3}", uid, maleAnimationId,
                  femaleAnimationId, actionType);
  }
};

}  // namespace Kivo
