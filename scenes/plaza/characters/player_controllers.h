// The two kinds of avatar character: a friend or radar stranger, with a badge and an unread mark; and the user, with
// the motion chosen on the post page, the signal that it is loading, and the hint for a newcomer who has never posted.
#pragma once

#include "scenes/plaza/characters/role_controller.h"

namespace Kivo {

class PlayerController : public RoleController {
public:
  /// A friend of less than this many seconds is new.
  static constexpr int64_t NEW_FRIEND_SECONDS = 86401;

  void SetUserName(const std::string& name) override;
  void SetUnreadState() override;
  void OnSetPlayAnimation() override;
};

class MyPlayerController : public RoleController {
public:
  static constexpr char TAG[] = "MyPlayerController";

  /// The hint over the user's own character, on the plaza's overlay.
  Ref<Element> newbieGuide;

  void SetSelfMotionId(int motionId, const std::string& oneCharacter);
  StatePostOpenParams GetStatePostOpenParams() const;
  void OnClickPublishState();

  void InitInfo() override;
  void UpdateAnim() override;
  void SetCharacterUIHeight(float height) override;
  void OnSetGRoleLoadingAnim(bool isLoading) override;
  void UpdateGuiPosition() override;
  void UpdateBubble() override;
  void OnSetPlayAnimation() override;
  void SetPlayAnimationErrorCallback(const Ref<GRole>& gRole) override;

  bool IsHintShown() const { return m_hintShown; }

protected:
  void OnDisable() override;

private:
  void ShowHint(bool shown);

  bool _isCheckPlayAnimation = false;
  int _selfMotionId = 0;
  bool m_hintShown = false;
};

}  // namespace Kivo
