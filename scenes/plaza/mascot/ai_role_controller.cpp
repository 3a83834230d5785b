#include "scenes/plaza/mascot/ai_role_controller.h"

#include "avatar/model/npc_role_manager.h"
#include "engine/core/engine_log.h"
#include "runtime/log/log.h"

namespace Kivo {

void AIRoleController::InitPlayer(const AvatarState& state, UserType type) {
  isPlayRandomAnim = true;
  BaseController::InitPlayer(state, type);
}

void AIRoleController::InitInfo() { InitStyledInfo(false); }

void AIRoleController::CreateAvatar(const AvatarState& state, bool /*isNeedRecreate*/) {
  // UpdateState has kept the record for the load under way, whose end is the load's.
  if (_loadType == LoadType::Loading) return;
  if (m_externalNpc) {
    ChangeAvatarSucceed();
    return;
  }
  if (GetNode().IsActive()) {
    LoadAIAvatarCoroutine(state);
  } else {
    // It is made at the next activation; the load queue need not wait for that.
    m_isNeedCreateAIRole = true;
    SetOnGRoleFinishBreak();
  }
}

void AIRoleController::LoadAIAvatarCoroutine(const AvatarState& state) {
  Log::i(TAG, "^^^ LoadAIAvatarCoroutine state.Avatar.ModelId:{0}，state.Profile.Nickname:{1}",
         state.avatar().model_id(), state.profile().nickname());
  _loadType = LoadType::Loading;
  const auto npcId = static_cast<int>(static_cast<uint32_t>(state.avatar().model_id()));
  m_externalNpc = NPCRoleManager::Instance().CreateNPCRole(npcId, false);
  // A model that has been let go goes at the end of the frame, and may call back before that: it is not this one's.
  const auto isMine = [this, npc = m_externalNpc] { return npc == m_externalNpc; };
  m_externalNpc->SetSuccessCallback(Guarded(this, [this, isMine] {
    if (isMine()) OnExternalNpcSuc();
  }));
  m_externalNpc->SetErrorCallback(Guarded(this, [this, isMine] {
    if (isMine()) OnExternalNpcFail();
  }));
}

void AIRoleController::OnExternalNpcSuc() {
  Node& node = m_externalNpc->GetNode();
  node.SetParent(GetNode());
  node.SetLocalPosition(Vec3(0));
  node.SetRotation(Quat(1, 0, 0, 0));
  node.Walk([layer = GetNode().Layer()](Node& part) { part.SetLayer(layer); });
  node.SetActive(true);
  _loadType = LoadType::Loaded;
  ChangeAvatarSucceed();
}

void AIRoleController::OnExternalNpcFail() {
  // Without its model it shows neither name nor bubble, and is not tried again; the load queue moves on.
  Log::i(TAG, "the model of {0} cannot be had", _playerID);
  if (m_externalNpc) m_externalNpc->GetNode().Destroy();
  m_externalNpc = nullptr;
  _loadType = LoadType::None;
  SetOnGRoleFinishBreak();
}

void AIRoleController::ReCreateAvatar() {
  if (GetNode().IsActive() && serverStateData) {
    LoadAIAvatarCoroutine(*serverStateData);
  } else {
    m_isNeedCreateAIRole = true;
  }
}

void AIRoleController::OnEnable() {
  if (std::exchange(m_isNeedCreateAIRole, false) && serverStateData) LoadAIAvatarCoroutine(*serverStateData);
}

void AIRoleController::OnDisable() {
  isPlayRandomAnim = true;
  if (_loadType == LoadType::Loading) {
    // The half-made model goes; a new one is made at the next activation.
    if (m_externalNpc) m_externalNpc->GetNode().Destroy();
    m_externalNpc = nullptr;
    m_isNeedCreateAIRole = true;
    _loadType = LoadType::None;
    SetOnGRoleFinishBreak();
  }
  CancelCalls(RECREATE_CALL);
}

void AIRoleController::DestroyRole() {
  if (m_externalNpc) m_externalNpc->GetNode().Destroy();
  m_externalNpc = nullptr;
}

void AIRoleController::CheckIsPlayIdleMotionId() { isPlayRandomAnim = true; }

void AIRoleController::SetIdleMotionId() {
  if (SetIdleMotion(m_idleRangeAnim[0])) m_isChangeAnim = true;
}

void AIRoleController::OnSetPlayAnimation() {
  PlayAnimation(serverStateData ? static_cast<int>(serverStateData->state_info().state_motion_id()) : 0, _isForce);
}

void AIRoleController::PlayAnimation(int animationID, bool isForce) {
  RefreshBoxCollider(animationID);
  Log::i(TAG, "AI PlayAnimation animId {0} isForce {1} uid {2}", animationID, isForce, _playerID);
  const int shown = stateData ? static_cast<int>(stateData->state_info().state_motion_id()) : 0;
  if (!isForce && shown == animationID) return Log::i(TAG, "stateData.StateInfo.StateMotionId is same animId");
  Log::i(TAG, "AI m_isChangeAnim {0}", m_isChangeAnim);
  if (m_isChangeAnim || shown != animationID) {
    Log::i(TAG, "AI RefreshBoxCollider");
    RefreshBoxCollider(animationID);
    m_isChangeAnim = false;
  }
}

void AIRoleController::OnAnimationComplete(int /*seq*/) {
  PlayAnimation(serverStateData ? static_cast<int>(serverStateData->state_info().state_motion_id()) : 0, true);
}

void AIRoleController::SetIsPauseAnim(bool isPause) {
  isPauseAnim = isPause;
  if (m_externalNpc) {
    m_externalNpc->SetIsPauseAnim(isPause);
  } else {
    EngineLog::Info(Format("SetIsPauseAnim {0}: the AI character {1} has no model", isPause, _playerID));
  }
}

void AIRoleController::OnClickBubble() {
  if (isFocus) return;
  Log::d(TAG, "##### OnClickBubble AIRole");
  if (canvasGroup->alpha == 0) return Log::d(TAG, "##### OnClickBubble AIRole canvasGroup.alpha = 0");
  AskFocus();
}

}  // namespace Kivo
