// An AI character on the plaza: its record comes with the friends' (identity 2), and its model is a ready-made
// character that the avatar's character factory makes from the low 32 bits of its description's model id. It has a
// name and a friend's bubble, can be focused, and stands in its one idle motion; the model moves by itself.
//
// Every load ends in OnGRoleFinish or OnGRoleFinishBreak, so that the load queue goes on: one put off or cut short by
// the character being switched off, and one whose model cannot be had, which is not tried again. Main thread only.
#pragma once

#include <array>

#include "avatar/model/npc_role.h"
#include "scenes/plaza/characters/base_controller.h"

namespace Kivo {

class AIRoleController : public BaseController {
public:
  static constexpr char TAG[] = "AIRoleController LOG";
  static constexpr char RECREATE_CALL[] = "ReCreateAvatar";
  static constexpr std::array<uint32_t, 1> m_idleRangeAnim = {100001};

  void InitPlayer(const AvatarState& state, UserType type) override;
  void InitInfo() override;
  void CreateAvatar(const AvatarState& state, bool isNeedRecreate) override;
  void DestroyRole() override;
  void OnClickBubble() override;
  void OnSetPlayAnimation() override;
  void CheckIsPlayIdleMotionId() override;
  void SetIdleMotionId() override;
  void PlayAnimation(int animationID, bool isForce) override;
  void SetIsPauseAnim(bool isPause) override;
  /// The radar shows and hides it as it is.
  void ScaleIn() override {}
  void ScaleOut() override {}

  void OnAnimationComplete(int seq);
  /// Asks the factory for the model; despite the name, not a routine.
  void LoadAIAvatarCoroutine(const AvatarState& state);
  void OnExternalNpcSuc();
  void ReCreateAvatar();

  Ref<NPCRole> ExternalNpc() const { return m_externalNpc; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnExternalNpcFail();

  Ref<NPCRole> m_externalNpc;
  bool m_isNeedCreateAIRole = false;
  bool m_isChangeAnim = false;
};

}  // namespace Kivo
