// Sits on the mascot, and passes the events of its clips to the page's manager.
#pragma once

#include "engine/animation/animation_event.h"
#include "scenes/companion/profile/user_center_manager.h"

namespace Kivo {

class UserCenterNpcAnimEvent : public Component, public AnimationEventReceiver {
public:
  void SetGRoleAnimator(UserCenterManager& manager) { m_userCenterManager = manager; }

  void OnAnimationEvent(const AnimationEvent& event) override {
    if (m_userCenterManager && event.function == COMPLETE_EVENT)
      m_userCenterManager->OnAnimationComplete(event.argument);
  }

private:
  Ref<UserCenterManager> m_userCenterManager;
};

}  // namespace Kivo
