// StatePlazaPersp's close-up: focusing a character, the state detail, the post page, and the blur back.
#include <charconv>
#include <cmath>

#include "engine/core/device.h"
#include "engine/core/layers.h"
#include "engine/input/collider.h"
#include "engine/io/json.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "scenes/plaza/net/state_plaza_net_persp.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

constexpr char NOT_FRIENDS[] = "你们还不是好友，无法查看状态详情";
// The names under which the delayed hide and show are scheduled, so that a new close-up can cancel
// a waiting show, and a blur a waiting hide.
constexpr char HIDE_OTHERS_CALL[] = "HideOthers";
constexpr char SHOW_OTHERS_CALL[] = "ShowOthers";

// The quality manager's original height counts first; while that is 0 or less, the current
// screen's height stands in, which also keeps the ratios below from dividing by the manager's 0.
float ScreenHeight() {
  const int height = GlobalQualityManager::GetInstance().OriginalScreenHeight();
  return height > 0 ? static_cast<float>(height) : static_cast<float>(Screen::Current().Height());
}

}  // namespace

GestureRecognizerPersp::FocusState StatePlazaPersp::GetCurrentFocusState() const {
  return gestureRecognizerPersp ? gestureRecognizerPersp->GetCurrentFocusState() : FocusState::None;
}

Ref<Node> StatePlazaPersp::GetCurrentAvatar() const { return m_curPlayer ? &m_curPlayer->GetNode() : nullptr; }

// A tap during the close-up means back, whatever it hits. Otherwise a tap counts only when no
// focus move is under way and the node hit belongs to a character.
void StatePlazaPersp::OnFocus(const Ref<Node>& obj, FocusState currentFocusState) {
  Log::i(TAG, "OnFocus start");
  if (currentFocusState == FocusState::Focused) {
    PressBack();
    return;
  }
  if (currentFocusState != FocusState::None || !obj) return;
  Log::i(TAG, "OnFocus name {0}", obj->Name());
  if (obj->Name() == "Ground") return;
  const Ref<BaseController> player = obj->FindComponentAbove<BaseController>();
  if (!player) return;
  // RemovePlayer only marks a character, so a removed friend can still stand here and be tapped.
  // The tap then shows a toast instead of the detail, and asks for the positions again.
  if (player->isDeferredRemove) {
    Log::i(TAG, "^^^ 用户已被删除 {0}", player->GetUserId());
    NativeUI::ShowToast(NOT_FRIENDS);
    if (netBridge) netBridge->RefreshPosition(nullptr);
    return;
  }
  // m_isFocusing outlasts m_curPlayer: the blur clears the character at once, the flag goes down
  // in ShowOthers half a smooth time later. A tap in between is dropped.
  if (m_curPlayer || m_isFocusing) return;
  Log::i(TAG, "^^^ OnFocus Player {0}", player->GetUserId());
  FocusTapped(*player);
}

// SetFocus has to come before DetailOpenParams, which takes the unread list and the read mark from
// m_curPlayer, not from its argument.
void StatePlazaPersp::FocusTapped(BaseController& player) {
  if (player.userType == UserType::Player) {
    if (auto* friendOne = dynamic_cast<RoleController*>(&player)) {
      friendOne->StopMove();
      friendOne->LookForward();
    }
  }
  SetFocus(player);
  if (gestureRecognizerPersp) gestureRecognizerPersp->GetReadyBeforFocus(&player);
  const StateDetailOpenParams params = DetailOpenParams(player);
  if (m_nativeBridge) m_nativeBridge->GoStateDetail(params);
}

// Does not release the character focused before: a caller that can replace one clears that one's
// isFocus first, as FocusPlayer and GoPostState do.
void StatePlazaPersp::SetFocus(BaseController& player) {
  m_isFocusing = true;
  m_curPlayer = &player;
  Log::i(TAG, "^^^ FocusPlayer {0}", player.GetUserId());
  player.isFocus = true;
  // One that stood in the way of the last close-up comes back: the focused character is always drawn.
  if (player.isHide) {
    player.GetNode().SetPosition(player.originalPosition);
    player.isHide = false;
    player.GetNode().SetActive(true);
  }
}

// Unlike a tap, this replaces a focus that already stands. It marks the state as read before it
// builds the params, so a friend just marked comes back without an unread list, while a tap sends
// one.
std::optional<StateDetailOpenParams> StatePlazaPersp::FocusPlayer(uint64_t uid) {
  const Ref<BaseController> player = GetPlayerAvatar(uid);
  if (!player) {
    Log::i(TAG, "FocusPlayer uid is null {0}", uid);
    return std::nullopt;
  }
  if (m_curPlayer) m_curPlayer->isFocus = false;
  SetFocus(*player);
  if (gestureRecognizerPersp) gestureRecognizerPersp->GetReadyBeforFocus(player);
  ReadState(*player);
  return DetailOpenParams(*player);
}

// Until the user's own character has finished loading, the text, name and counts stay at their
// defaults; the unread list is filled in either case.
StateDetailOpenParams StatePlazaPersp::DetailOpenParams(BaseController& player) {
  StateDetailOpenParams params = m_selfRoleFinish ? GetStateDetailOpenParams(player) : StateDetailOpenParams{};
  if (m_curPlayer && m_curPlayer->serverStateData && !m_curPlayer->serverStateData->had_read_state()) {
    params.unreadUidArray = PlayerModel::GetUnreadPlayers(m_curPlayer->GetUserId());
    ReadState(*m_curPlayer);
  }
  Log::i(TAG, "DetailOpenParams {0}", ToJson(params));
  return params;
}

// Applies to friends only, and not to a first state. The early return on a state already read
// means that the server is told once, until a push sets the mark back to unread.
void StatePlazaPersp::ReadState(BaseController& player) {
  if (player.userType != UserType::Player || !player.serverStateData) return;
  if (player.serverStateData->had_read_state() || player.isFirstState) return;
  player.serverStateData->set_had_read_state(true);
  if (player.stateData) player.stateData->set_had_read_state(true);
  // The model's copy too, so that the host's next unread list leaves this friend out.
  if (PlayerData* data = PlayerModel::Find(player.GetUserId()); data && data->playerState) {
    data->playerState->set_had_read_state(true);
  }
  player.SetUnreadState();
  const std::string& stateId = player.serverStateData->state_info().state_id();
  if (!stateId.empty() && netBridge) netBridge->ReqReadState(stateId);
}

// Turns the host's ratio into pixels: 0.5 on a screen 2400 high gives 1200. The height of the
// rectangle is in pixels already.
void StatePlazaPersp::FocusPlayerByPosionRatio(float screenPositionRatio, float screenRectHeight) {
  if (!IsEnabled() || !GetNode().IsActive()) return;
  const float screenHeight = ScreenHeight();
  Log::i(TAG, "FocusPlayerByPosionRatio() boxBottomRatio = {0},  screenRectHeightRatio = {1}", screenPositionRatio,
         screenRectHeight / screenHeight);
  FocusPlayerByPosition(screenHeight * screenPositionRatio, screenRectHeight);
}

void StatePlazaPersp::FocusPlayerByPosition(float screenPositionY, float screenRectHeight) {
  // A placement that comes after the host went back finds nothing focused. Flying to the character being left would
  // leave the close-up behind the far view's return, and the plaza would wait for ever for the others to be shown.
  if (!m_curPlayer) return;
  // The host's numbers are finite, but their pixels may lie beyond a float's range.
  if (!std::isfinite(screenPositionY) || !std::isfinite(screenPositionY + screenRectHeight * 0.5f)) {
    return Log::w(TAG, "SetAvatarPos refused: a place on the screen is a finite number of pixels");
  }
  // A show still waiting from the last blur would bring the others back and clear m_isFocusing in
  // the middle of this close-up.
  CancelCalls(SHOW_OTHERS_CALL);
  CallAfter(m_smoothTime * 0.5f, [this] { HideOthers(); }, HIDE_OTHERS_CALL);
  if (gestureRecognizerPersp) gestureRecognizerPersp->DoFocusPosition(screenPositionY / ScreenHeight());
  UpdateLoadingPosition(screenPositionY, screenRectHeight);
}

// Hide is called on every character in the order list, the focused one too. Switched off are only
// those within HIDE_RADIUS that also lie inside a cone around the +z axis from the focused one.
void StatePlazaPersp::HideOthers() {
  if (!m_curPlayer) return;
  for (const Ref<BaseController>& player : m_playerOrder) {
    if (player) player->Hide(HIDE_LABEL_SECONDS);
  }
  const Vec3 origin = m_curPlayer->originalPosition;
  const auto hideIfInTheWay = [this, &origin](BaseController& other) {
    if (&other == m_curPlayer.Get()) return;
    // The angle is measured against +z. An offset of (3, 0, 4) has length 5, so acos(4 / 5) gives
    // about 36.9 degrees; one of (0, 0, -2) gives 180. The clamp matters because rounding can push
    // the quotient just past 1, where acos returns NaN and the character would count as out of the
    // way.
    const Vec3 toward = other.originalPosition - origin;
    const float length = glm::length(toward);
    // Two characters on one point count as in the way.
    const bool inTheWay =
        length < 1e-15f || glm::degrees(std::acos(std::clamp(toward.z / length, -1.0f, 1.0f))) <= HIDE_HALF_ANGLE;
    if (!inTheWay) return;
    other.GetNode().SetActive(false);
    other.isHide = true;
  };
  for (const Ref<Collider>& collider : OverlapSphere(origin, HIDE_RADIUS, 1u << roleLayer)) {
    if (!collider) continue;
    if (const Ref<BaseController> other = collider->GetNode().FindComponentAbove<BaseController>()) {
      hideIfInTheWay(*other);
    }
  }
  // Those out of view have no collider to find, but the close-up's wider view would bring them in.
  for (const Ref<BaseController>& other : m_playerOrder) {
    if (other && !other->GetNode().IsActive() && glm::distance(other->originalPosition, origin) <= HIDE_RADIUS) {
      hideIfInTheWay(*other);
    }
  }
}

// Leaves the close-up in two steps: the camera and the focused character are released now, the
// others return half a smooth time later in ShowOthers. m_isFocusing stays up until then, so list
// changes go on waiting.
void StatePlazaPersp::OnblurPlayer() {
  if (gestureRecognizerPersp) gestureRecognizerPersp->DoNoFocusAction();
  UpdateLoadingPosition(0, 0);
  // A post page that came before the user's own character ends here too, or that character would be focused the
  // moment it appears, with nothing focusing.
  m_isGoPostStateNonePlayer = false;
  if (m_curPlayer) {
    m_curPlayer->isFocus = false;
    // Only a character still on the list of walkers sets off again; the tap that focused it had
    // stopped it.
    if (const auto walker = FindWalker(m_curPlayer->GetUserId()); walker != m_dictMovingPlayers.end() && walker->role) {
      walker->role->StartMove();
    }
    m_curPlayer->OnblurPlayer();
    m_curPlayer = nullptr;
  }
  // A hide left waiting could fire after FocusPlayer has chosen another character, ahead of that
  // close-up's own delay.
  CancelCalls(HIDE_OTHERS_CALL);
  CallAfter(m_smoothTime * 0.5f, [this] { ShowOthers(); }, SHOW_OTHERS_CALL);
}

void StatePlazaPersp::ShowOthers() {
  for (const Ref<BaseController>& player : m_playerOrder) {
    if (!player) continue;
    // The current character is passed over because FocusPlayer may have set a new one between the
    // blur and this call.
    if (player != m_curPlayer && player->isHide) {
      player->GetNode().SetPosition(player->originalPosition);
      player->isHide = false;
    }
    if (player != m_curPlayer && player->isPauseAnim) {
      if (auto* role = dynamic_cast<RoleController*>(player.Get()); role && role->IsMoving()) role->StartMove();
      player->SetIsPauseAnim(false);
    }
    player->Show();
  }
  m_isFocusing = false;
  // However many list changes came during the close-up, OnRefreshPlayer only raised a flag, so one
  // refresh here makes up for them all.
  if (std::exchange(m_isDeferredRefresh, false)) RefreshPlayer();
  // The next view update switches the hidden ones back on; run it now rather than on the next camera move.
  UpdateViewPlayers();
}

void StatePlazaPersp::GoPostState(std::optional<StatePostOpenParams> statePostOpenParams, bool isForce,
                                  const std::string& recommendedMotionId) {
  if (m_curPlayer && !isForce) return;
  // An inactive plaza cannot focus, so the motion id is kept and OnEnable makes the call again,
  // without params from the host.
  if (!GetNode().IsActive()) {
    m_isGoPostStateNoActive = true;
    m_postStateRecommendedMotionId = recommendedMotionId;
    return;
  }
  if (m_curPlayer) m_curPlayer->isFocus = false;
  m_curPlayer = _selfPlayer;
  if (_selfPlayer) {
    SetFocus(*_selfPlayer);
    if (gestureRecognizerPersp) gestureRecognizerPersp->GetReadyBeforFocus(_selfPlayer);
  } else {
    // Without a character of the user's own the camera gets ready for the origin. The flag makes
    // CreateMyPlayer focus the character as soon as it exists.
    m_isFocusing = true;
    m_isGoPostStateNonePlayer = true;
    if (gestureRecognizerPersp) gestureRecognizerPersp->GetReadyBeforeFocusByPos(Vec3(0));
  }
  StatePostOpenParams params;
  if (statePostOpenParams) {
    params = *statePostOpenParams;
  } else {
    if (_selfPlayer) params = _selfPlayer->GetStatePostOpenParams();
    if (!recommendedMotionId.empty()) {
      int motion = 0;
      const char* end = recommendedMotionId.data() + recommendedMotionId.size();
      // The whole text must be a number that fits an int: "12" sets motion 12, while "12a" or a
      // number too large sets none. The host gets the text back unchanged in each case.
      if (const auto parsed = std::from_chars(recommendedMotionId.data(), end, motion);
          parsed.ec == std::errc() && parsed.ptr == end) {
        SetSelfMotionId(motion, "");
      }
      params.recommendedMotionId = recommendedMotionId;
    }
  }
  if (m_nativeBridge) m_nativeBridge->GoPostState(params);
}

void StatePlazaPersp::OnClickBubble(uint64_t uid) {
  if (const Ref<BaseController> player = GetPlayerAvatar(uid)) player->OnNativeClickBubble();
}

// Works from the middle of the screen. With a height of 2000, screenY 1200 and a rectangle 400
// high, y is 200 - 1000 + 1200 = 400. Without a focused character the spinner goes back to the
// centre.
void StatePlazaPersp::UpdateLoadingPosition(float screenY, float screenRectHeight) {
  if (!loadingBg) return;
  Vec3 position(0);
  if (m_curPlayer && m_curPlayer->isFocus) {
    const int halfScreen = -static_cast<int>(ScreenHeight()) / 2;
    position.y = screenRectHeight * 0.5f + static_cast<float>(halfScreen) + screenY;
  }
  loadingBg->GetNode().SetLocalPosition(position);
}

}  // namespace Kivo
