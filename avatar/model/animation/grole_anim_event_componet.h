// An animator sends clip events to its own node, which for an avatar is the head. This passes them up to the player.
#pragma once

#include "avatar/model/animation/grole_animator.h"
#include "engine/animation/animation_event.h"

namespace Pellix {

class GRoleAnimEventComponet : public Component, public AnimationEventReceiver {
public:
  static constexpr char START_EVENT[] = "OnAnimationStart";

  void SetGRoleAnimator(GRoleAnimator& animator) { m_roleAnimator = animator; }

  void OnAnimationEvent(const AnimationEvent& event) override {
    if (!m_roleAnimator) return;
    if (event.function == START_EVENT) m_roleAnimator->OnAnimationStart();
    if (event.function == COMPLETE_EVENT) m_roleAnimator->OnAnimationComplete();
  }

private:
  Ref<GRoleAnimator> m_roleAnimator;
};

}  // namespace Pellix
