// The manager that the profile page's scene holds. To the avatar and the external character it adds the mascot: a
// ready-made model with an animator of its own, whose states stand for the page's motions.
#pragma once

#include <functional>

#include "scenes/companion/profile/user_center_manager.h"

namespace Kivo {

class UserCenterManagerWithNpc : public UserCenterManager {
public:
  static constexpr char Tag[] = "UserCenterManagerWithNpc";
  /// The part id of the mascot's model.
  static constexpr int MASCOT_ID = 100001;

  /// Gets each new mascot, before it plays anything.
  std::function<void(Node& mascot)> onAvatarLoaded;

  /// A mascot that has loaded is placed by the next change of height.
  void InternalInitAvatar(uint64_t uin, IdentityType identity, VelmorCallback<bool> callback) override;
  void LoadTuvik() { InternalInitAvatar(0, IdentityType::NPC, {}); }

  void OnAnimationComplete(int seq) override;

protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  Routine InitAvatarCoroutine(uint64_t uin) override;
  void ReInitAvatar(uint64_t uid) override;
  void CreateAvatar(uint64_t uid) override;
  void InitAvatar(uint64_t uid) override;

  // The mascot has no use for a loop count or the callbacks.
  bool PlayAvatarAnimation(ProfileMotion motion, int loopCount, Answer begin, Answer complete) override;
  bool PlayAvatarFillAnimation(ProfileMotion motion, Answer begin, Answer complete) override;
  bool PlayAvatarManualAnimation(ProfileMotion motion, float radio, Answer complete) override;
  void StopAvatarAnimation() override;

private:
  bool ShowsAvatar() const { return m_identityType == IdentityType::GRole; }
  bool HasIdentity(std::string_view operation) const;

  Routine LoadNpcAvatarCoroutine();
  void PlayNpcAvatarAnim(int animId, AnimationWarpType warpType);
  void PlayManualAnim(int animId, float radio);

  /// Held for as long as the page lives.
  RetainedRequest<Template> m_npcRequest;
  RoutineHandle _loadNpcAvatarCoroutine;
  Ref<Animator> _npcAnimator;
  /// 0 before the first motion, and while one is scrubbed.
  int m_curPlayLoopAnimId = 0;
  AnimationWarpType m_animationWarpType = AnimationWarpType::None;
};

}  // namespace Kivo
