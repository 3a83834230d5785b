// The two waits before an avatar's picture can be taken. Each gives whether the avatar is still present, and ends as
// soon as it is not.
#pragma once

#include "avatar/model/grole.h"

namespace Kivo {

/// False once it is destroyed or hidden, as it is with its scene: it would not move then, nor show in a picture.
inline bool IsPresent(const Ref<GRole>& role) { return role && role->IsLive(); }

/// Until it is ready and can be seen.
Task<bool> AwaitDressed(Ref<GRole> role);

/// Until it holds the animation's last pose or, for id 0, stands idle. An animation that cannot be played leaves the
/// avatar as it is, which will do.
Task<bool> AwaitLastPose(Ref<GRole> role, int animationId);

}  // namespace Kivo
