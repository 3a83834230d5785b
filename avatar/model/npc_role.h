// A non-player character: a mascot or an AI character. It is not dressed from parts; its whole model is one bundle,
// loaded by id, with an animation controller of its own. NPCRoleManager makes it, and destroying its node ends it.
#pragma once

#include <functional>

#include "avatar/assets/resource_request.h"
#include "avatar/model/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"

namespace Kivo {

class NPCRole : public Component {
public:
  static constexpr char TAG[] = "NPCRole LOG";
  static constexpr int IdleAnimId = 100001;

  /// The parent of the model.
  Ref<Node> ViewRoot;

  /// Starts the load, which goes on while the character is hidden. A second call keeps the first model.
  void InitInfo(int npcId, bool isUserCenter);

  // One of these two is called, once, and never in the frame of InitInfo.
  void SetSuccessCallback(std::function<void()> callback) { m_successCallback = std::move(callback); }
  /// When the model cannot be had. The character then shows nothing.
  void SetErrorCallback(std::function<void()> callback) { m_eCallback = std::move(callback); }

  /// A character knows IdleAnimId alone, and ignores every other id.
  void PlayAnimation(int animationId);
  void SetIsPauseAnim(bool paused);

  // A character neither follows one clip with another nor has an outline to switch.
  void OnAnimationComplete(int /*sequence*/) {}
  void SetOutLineEnabled(bool /*enabled*/) {}

protected:
  void OnDisable() override;
  void OnDestroy() override;

private:
  Routine Load();
  void PrepareView();
  bool HasAnimator(std::string_view operation) const;

  int m_npcId = 0;
  bool m_isUserCenter = false;
  Ref<Node> m_viewGo;
  Ref<Animator> m_animator;
  RetainedRequest<Template> m_resReq;
  RoutineHandle m_loadRoutine;
  std::function<void()> m_successCallback;
  std::function<void()> m_eCallback;
};

/// Sits on a character's model, and passes the events of its clips up to the character.
class ExternalNpcAnimEvent : public Component, public AnimationEventReceiver {
public:
  void SetGRoleAnimator(NPCRole& role) { _mNpcRole = role; }

  void OnAnimationEvent(const AnimationEvent& event) override {
    if (_mNpcRole && event.function == COMPLETE_EVENT) _mNpcRole->OnAnimationComplete(event.argument);
  }

private:
  Ref<NPCRole> _mNpcRole;
};

}  // namespace Kivo
