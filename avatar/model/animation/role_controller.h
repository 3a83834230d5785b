// The controller that all avatars share, and the names by which GRoleAnimator drives it. The body and the face have a
// layer each, with an idle state and one state for each way of playing.
#pragma once

#include <memory>

#include "avatar/model/animation/animation_types.h"
#include "engine/animation/animation_controller.h"

namespace Pellix {

// Values for GRoleAnimator::SetSpeed.
inline constexpr float WALK_SPEED = 0.42f;
inline constexpr float RUN_SPEED = 1;

namespace RoleController {

inline constexpr char RESOURCE[] = "Role/GRoleController";
inline constexpr char IDLE_STATE[] = "Idle";
inline constexpr char SPEED[] = "Speed";
inline constexpr char WALK_SLOT[] = "GAnimWalkRsc";
inline constexpr char RUN_SLOT[] = "GAnimRunRsc";

/// A state, and the slot that it plays.
struct Action {
  const char* state;
  const char* slot;
};

struct Layer {
  int index;
  const char* idleSlot;
  /// Fades back to the idle state from any other.
  const char* idleTrigger;
  Action once;
  Action loop;
  Action fill;

  constexpr const Action& For(AnimationWarpType mode) const {
    if (mode == AnimationWarpType::Loop) return loop;
    return mode == AnimationWarpType::Fill ? fill : once;
  }
};

inline constexpr Layer BODY{.index = 0,
                            .idleSlot = "GAnimIdleRsc",
                            .idleTrigger = "Idle",
                            .once = {"PlayOnceAction", "GAnimOnceRsc"},
                            .loop = {"PlayLoopAction", "GAnimLoopRsc"},
                            .fill = {"PlayFillAction", "GAnimFillRsc"}};

inline constexpr Layer EMO{.index = 1,
                           .idleSlot = "GBsEmoAnimIdleRsc",
                           .idleTrigger = "IdleEmo",
                           .once = {"PlayOnceEmo", "GBsEmoAnimOnceRsc"},
                           .loop = {"PlayLoopEmo", "GBsEmoAnimLoopRsc"},
                           .fill = {"PlayFillEmo", "GBsEmoAnimFillRsc"}};

std::shared_ptr<AnimationController> Make();

}  // namespace RoleController
}  // namespace Pellix
