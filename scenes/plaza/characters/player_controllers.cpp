/*
 * Turns the server record into what a character's labels, bubble and avatar show. Both classes
 * lean on RoleController for the avatar and add their own sources: a badge worked out from the
 * record and the radar lists, or a motion chosen locally that goes before the recorded one. For
 * the user, `m_hintShown` holds whether the hint is wanted, while its node's active state also
 * depends on the character being visible.
 */
#include "scenes/plaza/characters/player_controllers.h"

#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/io/json.h"
#include "runtime/log/log.h"
#include "scenes/plaza/characters/user_name.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {

void PlayerController::SetUserName(const std::string& name) {
  if (userType == UserType::Recommend) {
    friendType = FriendType::Recommend;
  } else {
    // Both sides are in seconds. A friendship 86400 s old still counts as new, one of 86401 s does
    // not.
    const int64_t since = WallClock::NowMs() / 1000 - serverStateData->create_friend_at();
    friendType = since < NEW_FRIEND_SECONDS ? FriendType::NewFriend : FriendType::None;
  }
  // The two lists are read by one index, so they must be equally long. An AI match replaces the
  // badge chosen above.
  if (PlayerModel::IsRadar && PlayerModel::UidList.size() == PlayerModel::TypeList.size()) {
    const int index = PlayerModel::IndexOf(_playerID);
    if (index >= 0 && PlayerModel::TypeList[index] == naxel::kivo::recommend::RadarUser::AI_CHAT) {
      friendType = FriendType::AI;
    }
  }
  _userName->SetData(name, friendType);
}

void PlayerController::SetUnreadState() { _userState->SetUnreadState(!serverStateData->had_read_state()); }

void PlayerController::OnSetPlayAnimation() {
  SetPlayAnimation(static_cast<int>(serverStateData->state_info().state_motion_id()));
}

// The motion is kept for the next OnSetPlayAnimation, which uses it up; the character stays until
// it is set again.
void MyPlayerController::SetSelfMotionId(int motionId, const std::string& oneCharacter) {
  _selfMotionId = motionId;
  _oneCharacter = oneCharacter;
}

StatePostOpenParams MyPlayerController::GetStatePostOpenParams() const {
  EngineLog::Info("^^^ GetStatePostOpenParams ");
  StatePostOpenParams params;
  // Until the user's avatar has finished, the params go out with their defaults.
  if (StatePlazaPersp::Instance && StatePlazaPersp::Instance->SelfRoleFinish()) {
    params.userName = GetUserName();
    params.userIcon = GetUserIcon();
    params.motionId = std::to_string(GetMotionId());
    params.motionName = GetMotionName();
    params.oneCharacter = _oneCharacter;
  }
  EngineLog::Info("^^^ GetStatePostOpenParams " + ToJson(params));
  return params;
}

void MyPlayerController::OnClickPublishState() {
  // The post page comes with the state detail.
  if (canvasGroup->alpha == 0) return;
  Log::i(TAG, "OnClickPublishState");
}

void MyPlayerController::InitInfo() {
  RoleController::InitInfo();
  InitPrefab();
}

void MyPlayerController::UpdateAnim() {
  // The loading signal ends on the first update that finds the animator playing.
  if (_isCheckPlayAnimation && _role && _role->animator && _role->animator->IsPlaying()) {
    OnSetGRoleLoadingAnim(false);
  }
  // The hint follows the character while the camera moves, and fades with its name and bubble, as in a close-up.
  if (m_hintShown && newbieGuide) {
    if (const auto point = ScreenPointAbove({0, _animSize.y, 0})) PlaceAtScreenPoint(newbieGuide->GetNode(), *point);
    if (const Ref<CanvasGroup> hint = newbieGuide->GetNode().GetComponent<CanvasGroup>())
      hint->alpha = canvasGroup->alpha;
  }
}

void MyPlayerController::SetCharacterUIHeight(float height) {
  RoleController::SetCharacterUIHeight(height);
  if (newbieGuide) newbieGuide->GetNode().SetPosition(_userState->GetNode().Position());
}

void MyPlayerController::OnSetGRoleLoadingAnim(bool isLoading) {
  _isCheckPlayAnimation = isLoading;
  RoleController::OnSetGRoleLoadingAnim(isLoading);
}

void MyPlayerController::UpdateGuiPosition() {
  // The record can still be absent here, and nothing is placed without it.
  if (!serverStateData) return;
  RoleController::UpdateGuiPosition();
  if (!newbieGuide) return Log::i(TAG, "UpdateGuiPosition this.newbieGuide.gameObject is null");
  if (!StatePlazaPersp::MainCamera()) return Log::i(TAG, "UpdateGuiPosition StatePlazaPersp.mainCamera is null");
  if (m_hintShown) {
    if (const auto point = ScreenPointAbove({0, _animSize.y, 0})) PlaceAtScreenPoint(newbieGuide->GetNode(), *point);
  }
  // It goes with the labels while another character is in close-up.
  newbieGuide->GetNode().SetActive(m_hintShown && GetNode().IsActive() && !isHideInfo);
}

void MyPlayerController::UpdateBubble() {
  RoleController::UpdateBubble();
  const auto& brief = serverStateData->state_info();
  // A single medium, text or motion name is enough to keep the hint away.
  ShowHint(!Media && brief.content().empty() && brief.state_motion_name().empty());
}

void MyPlayerController::ShowHint(bool shown) {
  // Set first, because UpdateGuiPosition reads it to place the hint and switch it on.
  m_hintShown = shown;
  if (newbieGuide) newbieGuide->GetNode().SetActive(shown && GetNode().IsActive() && !isHideInfo);
  if (shown) UpdateGuiPosition();
}

void MyPlayerController::OnDisable() {
  RoleController::OnDisable();
  // The hint is not hidden with the character's node, so it is switched off here; `m_hintShown`
  // stays, and UpdateGuiPosition can bring it back.
  if (newbieGuide) newbieGuide->GetNode().SetActive(false);
}

void MyPlayerController::OnSetPlayAnimation() {
  Log::i(TAG, "OnSetPlayAnimation uid {0} isFocus {1} _isForce {2}", _playerID, isFocus, _isForce);
  // In focus, the current motion goes on unless a change is forced, and a chosen motion stays
  // pending.
  if (isFocus && !_isForce) return;
  if (_selfMotionId >= 1) {
    Log::i(TAG, "_selfMotionId {0}", _selfMotionId);
    // Taken and cleared in one step: after a choice of 7, this call plays 7 and the next plays the
    // record's motion.
    SetPlayAnimation(std::exchange(_selfMotionId, 0));
  } else {
    const auto motion = static_cast<int>(serverStateData->state_info().state_motion_id());
    Log::i(TAG, "_selfMotionId {0}", motion);
    SetPlayAnimation(motion);
  }
}

// Replaces the base's replay of the motion: a failure only ends the loading signal, and UpdateAnim
// stops watching for playback.
void MyPlayerController::SetPlayAnimationErrorCallback(const Ref<GRole>& /*gRole*/) {
  RoleController::OnSetGRoleLoadingAnim(false);
  _isCheckPlayAnimation = false;
}

}  // namespace Kivo
