// The plaza's mission mascot. Its record comes with the friends', but its model is one ready-made bundle, named by
// the first part of its description, with its own controller (triggers "IdleAnim", "DanceAnim", "TalkAnim" and the
// float "Speed"). Its purple bubble shows the user's current mission; once a day for each mission it types its
// greeting there, talking. A tap runs the mission's action: invite friends, change clothes, post a state with the
// recommended motion, or open the mission's link.
//
// Every load that the load queue waits for ends in OnGRoleFinish or OnGRoleFinishBreak: one put off or cut short by
// the character being switched off breaks, and goes on at the next activation. The model's request is held while the
// model lives. Main thread only.
#pragma once

#include <array>
#include <string>

#include "avatar/assets/resource_request.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/motion/tween.h"
#include "scenes/plaza/characters/base_controller.h"
#include "scenes/plaza/mascot/state_plaza_task_manager.h"

namespace Kivo {

class NpcController : public BaseController {
public:
  static constexpr char TAG[] = "NpcController LOG";
  static constexpr int _idleAnim = 10217;
  static constexpr int _danceAnim = 10218;
  static constexpr int _talkAnim = 10219;
  static constexpr std::array<uint32_t, 3> _idleRangeAnim = {10217, 10218, 10219};
  static constexpr char RECREATE_CALL[] = "ReCreateAvatar";
  static constexpr float RECREATE_SECONDS = 1;
  /// The greeting types one UTF-16 unit in this time.
  static constexpr float TYPE_SECONDS = 0.1f;
  static constexpr int tuvik_bizType = StatePlazaTaskManager::TUVIK;
  static constexpr int tuvikV2_bizType = StatePlazaTaskManager::TUVIK_V2;

  void InitPlayer(const AvatarState& state, UserType type) override;
  void InitInfo() override;
  void CreateAvatar(const AvatarState& state, bool isNeedRecreate) override;
  void DestroyRole() override;
  std::string GetStateText() const override;
  void OnClickBubble() override;
  void OnNativeClickBubble() override;
  void ChangeAvatarSucceed() override;
  void OnSetPlayAnimation() override;
  void CheckIsPlayIdleMotionId() override;
  void SetIdleMotionId() override;
  void OnblurPlayer() override;
  void PlayAnimation(int animationID, bool isForce) override;
  void SetIsPauseAnim(bool isPause) override;

  /// Reached by the model's clips at 95 % of their length.
  void OnAnimationComplete(int seq);
  /// Puts the mission's text into the record.
  void UpdateMission();
  /// Types the greeting, or shows the text at once.
  void PlayPrinter();
  /// 1 invite friends, 2 change clothes, 3 post a state; 0 without a mission or a number.
  int GetTaskType() const;
  void GoPostState();
  void ReCreateAvatar();
  void SetOutLineEnabled(bool value);

  void ReportImpBubblePageParameter(const std::string& content) const;
  void ReportClickBubblePageParameter(const std::string& content) const;
  static std::string ClickBubblePageParameter(const std::string& content);

  Ref<Node> Obj() const { return _obj; }
  bool IsTyping() const { return m_printer.IsPlaying(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Routine LoadNpc(AvatarState state);
  /// Runs the mission's action for task types 1 to 3; false for any other.
  bool RunTask(int taskType);
  const MissionInfo* Mission(int bizType) const;
  /// The server copy of the record's motion.
  int ServerMotion() const;

  bool _isNeedCreateNpc = false;
  bool _isChangeAnim = false;
  Ref<Node> _obj;
  Ref<Animator> _npcAnimator;
  RetainedRequest<Template> m_modelRequest;
  RoutineHandle m_loadRoutine;
  Tween m_printer;
};

/// Sits on the mascot's model and passes the end of each of its clips up to the mascot.
class StatePlazaAnimEvent : public Component, public AnimationEventReceiver {
public:
  void SetGRoleAnimator(Ref<NpcController> baseController) { _baseController = std::move(baseController); }
  void OnAnimationEvent(const AnimationEvent& event) override;

private:
  Ref<NpcController> _baseController;
};

}  // namespace Kivo
