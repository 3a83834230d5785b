// For ready-made models, which bring a controller and clips of their own.
#pragma once

#include "avatar/model/animation/animation_types.h"
#include "engine/animation/animator.h"

namespace Pellix {

/// Leaves each of the animator's clips one event: COMPLETE_EVENT, where a play of that kind counts as complete.
inline void ResetCompletionEvents(Animator& animator, AnimationWarpType mode) {
  animator.ClearEvents();
  if (!animator.Controller()) return;
  for (const auto& [slot, ownClip] : animator.Controller()->Slots()) {
    if (const std::shared_ptr<AnimationClip> clip = animator.Clip(slot)) {
      animator.AddEvent(slot, {clip->Length() * CompletionShare(mode), COMPLETE_EVENT});
    }
  }
}

}  // namespace Pellix
