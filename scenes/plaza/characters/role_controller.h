// A character whose model is a full avatar: a friend, a radar stranger or the user. It dresses the avatar from the
// record's description, tries a failed one again a second later, plays the state's motion or an idle, strolls around
// its slot when it has no state, and pauses. The avatar stays built while the character is out of view: the scene
// only switches its node off.
#pragma once

#include <array>
#include <string>

#include "avatar/model/grole.h"
#include "scenes/plaza/characters/base_controller.h"

namespace Kivo {

class RoleController : public BaseController {
public:
  static constexpr char TAG[] = "RoleController LOG";
  static constexpr char RETRY_CALL[] = "ReUpdateState";
  static constexpr char STROLL_CALL[] = "RandomMove";
  static constexpr float RETRY_SECONDS = 1;
  static constexpr float STROLL_SPEED = 0.42f;
  static constexpr float STROLL_REACH = 1.6f;
  static constexpr float STROLL_LEG = 0.8f;
  /// Draws for a point of a stroll before the stroller gives that leg up.
  static constexpr int STROLL_ATTEMPTS = 32;
  static constexpr int MALE_IDLE = 100001;
  static constexpr int FEMALE_IDLE = 100002;

  Ref<GRole> Role() const { return _role; }
  /// The last motion that waits for the avatar to be ready. It outlives the character, but not its end.
  const RoutineHandle& PlayRoutine() const { return m_playRoutine; }
  bool IsMoving() const { return _isMoving; }

  /// The label and the bubble, the bubble in the friends' style: white, with black text and no marks.
  void InitInfo() override;
  void CreateAvatar(const AvatarState& state, bool isNeedRecreate) override;
  void DestroyRole() override;
  void ChangeAvatarSucceed() override;
  void CheckIsPlayIdleMotionId() override;
  void SetIdleMotionId() override;
  void PlayAnimation(int animationID, bool isForce) override;
  void SetIsPauseAnim(bool isPause) override;
  virtual void SetPlayAnimationErrorCallback(const Ref<GRole>& gRole);

  void OnFocus(bool isFocus) override;

  void SetPlayAnimation(int animationID);
  int GetIdleMotionId(const GRole& role) const;

  void StartMove();
  void StopMove();
  void ResetPosition();
  void LookForward();

protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Loops the motion, or the gender's idle when it will not play; with the prop handler, for a state's motion.
  void PlayLooped(int animationID, bool withProp = false);
  /// Puts the state's one character on a prop that shows one.
  void AnimatorPropCallback(const Ref<Node>& prop, int animID);

  Ref<GRole> _role;
  /// The animator that has been given SetPlayAnimationErrorCallback: the idle timer asks again and again.
  Ref<GRoleAnimator> _animatorWithCallback;
  bool _isMoving = false;

private:
  static constexpr std::array<int, 6> _idleRangeAnim = {100001, 100005, 100006, 100002, 100007, 100008};

  void CreateRole();
  bool SetGender();
  void ChangeAvatarFailed();
  void ReUpdateState();
  void RandomMove();
  void MoveOver(int index);
  void TurnStep();
  Routine PlayWhenReady(int animationID);

  std::array<Vec3, 6> _listMovePoint{};
  /// The description that the avatar was last dressed in.
  std::string m_dressedAvatar;
  /// A retry that the character's switching off has put off.
  bool m_retryCancelled = false;
  Tween m_moveTween;
  Tween m_turnTween;
  /// The turn towards the next point of a walk.
  Quat m_turnFrom{1, 0, 0, 0};
  Quat m_turnTo{1, 0, 0, 0};
  float m_turnElapsed = 0;
  bool m_isTurning = false;
  RoutineHandle m_playRoutine;
};

}  // namespace Kivo
