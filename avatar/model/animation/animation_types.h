// The ways in which an animation is played.
#pragma once

#include "runtime/namespaces.h"

namespace Pellix {

/// The loop count of an animation that never ends.
inline constexpr int LOOP_FOREVER = -1;

enum class AnimationWarpType {
  None = 0,
  /// Then back to idle.
  Once = 1,
  Loop = 2,
  /// Once, and its last pose is held.
  Fill = 3,
  /// Frozen, wherever the caller puts it.
  Manual = 4,
};

constexpr AnimationWarpType WarpTypeOf(int loopCount) {
  return loopCount == LOOP_FOREVER ? AnimationWarpType::Loop : AnimationWarpType::Once;
}

/// The event that a clip sends when it counts as complete.
inline constexpr char COMPLETE_EVENT[] = "OnAnimationComplete";

/// The share of a clip's length at which it counts as complete.
constexpr float CompletionShare(AnimationWarpType mode) { return mode == AnimationWarpType::Fill ? 0.99f : 0.95f; }

}  // namespace Pellix
