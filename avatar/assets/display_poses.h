// The poses that an avatar strikes for its pictures, by gender: a random one of a few for an outfit or for its
// portrait, and one for the square picture with which it is shared. The ids name motion bundles. Main thread only, for
// the random source.
#pragma once

#include "avatar/records/avatar_types.h"

namespace Kivo::RoleUtils {

/// A pose for showing an outfit, at random.
int GetOOTDAnimationId(Gender gender);
/// A pose for the avatar's picture, at random.
int GetAvatarAnimationId(Gender gender);
int GetAvatarShareAnimationId(Gender gender);

}  // namespace Kivo::RoleUtils
