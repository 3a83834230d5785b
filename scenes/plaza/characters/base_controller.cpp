/*
 * Takes a plaza character from its record to what is shown. InitPlayer makes the labels, places
 * the character and stores the shown record; UpdateState then stores the received record and has
 * the kind build its body through CreateAvatar. ChangeAvatarSucceed completes a build: it fills
 * the labels and the bubble, raises the finish events and copies the received record over the
 * shown one. Most getters read the shown record, so they lag behind the received one while a build
 * runs. The labels must exist before nearly everything else here, since they are used without a
 * null check.
 */
#include "scenes/plaza/characters/base_controller.h"

#include "engine/core/engine_log.h"
#include "engine/core/error.h"
#include "engine/input/collider.h"
#include "engine/io/json.h"
#include "engine/motion/easing.h"
#include "runtime/log/log.h"
#include "runtime/net/messages.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/idle_timer.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

constexpr float LABEL_FADE_SECONDS = 1;
constexpr float SCALE_IN_SECONDS = 0.6f;
constexpr float SCALE_OUT_SECONDS = 0.4f;

// Lets the getters read through a missing record: they get empty strings and zeros. The reference
// points into the record, so it must not be kept once the record is replaced.
const naxel::kivo::state::StateBrief& StateOf(const std::shared_ptr<AvatarState>& record) {
  return record ? record->state_info() : naxel::kivo::state::StateBrief::default_instance();
}

}  // namespace

// InitInfo has to come first, because SetState, SetDarkMode and the fades use the labels.
// SetPosition has to come before the view test, which reads originalPosition.
void BaseController::InitPlayer(const AvatarState& state, UserType type) {
  InitInfo();
  userType = type;
  GetNode().GetOrAddComponent<StatePlazaRandomAnimationConroller>()->Init(this);

  const StatePlazaPersp& plaza = *StatePlazaPersp::Instance;
  positionIndex = PlayerModel::IndexOf(state.uid());
  EngineLog::Info(Format("### playerPositionList {0}", plaza.PlayerPositionList().size()));
  Log::i(TAG, "^^^ uid {0} positionIndex {1}", state.uid(), positionIndex);
  // The scene makes characters only for uids that have a slot.
  if (positionIndex >= 0 && positionIndex < static_cast<int>(plaza.PlayerPositionList().size())) {
    Vec3 slot = plaza.PlayerPositionList()[positionIndex];
    // The radar spreads the slots away from the origin: (5, 0, 10) becomes (6, 0, 12).
    // originalPosition holds the spread value.
    if (PlayerModel::IsRadar) slot *= 1.2f;
    SetPosition(slot);
  }
  if (const Ref<Camera> camera = StatePlazaPersp::MainCamera()) {
    // A point behind the camera can still project into the rectangle, so its depth must be
    // positive as well. Without a camera isInView keeps its earlier value, which is false for a
    // new character, and the node is switched off below.
    const Vec3 point = camera->WorldToViewportPoint(originalPosition);
    isInView = point.z > 0 && plaza.GetRectView().Contains(Vec2(point));
  }

  SetState(state);
  GetNode().SetName(std::to_string(state.uid()));
  isMySelf = state.uid() == StatePlazaPersp::SelfPlayerID || userType == UserType::MyPlayer;
  GetNode().SetLayer(plaza.roleLayer);
  SetDarkMode(plaza.GetStatePlazaTimeType());
  // A character that arrives during a close-up starts hidden at once, with no fade.
  if (plaza.IsFocusing()) {
    isHide = true;
    Hide(0);
  } else {
    Show();
  }
  GetNode().SetActive(isInView);
}

// Meant to run once per character: a second call would make another label and bubble beside the
// first pair. The click goes through the virtual OnClickBubble, so a kind's own handling applies.
void BaseController::InitInfo() {
  _userName = prefabUserName->GetNode().Instantiate(canvasGroup->GetNode())->GetComponent<UserName>();
  _userName->GetNode().SetActive(true);
  _userState = prefabUserState->GetNode().Instantiate(canvasGroup->GetNode())->GetComponent<UserState>();
  _userState->GetNode().SetActive(true);
  _userState->SetBubbleClick(Guarded(this, [this] { OnClickBubble(); }));
}

void BaseController::InitStyledInfo(bool asMascot) {
  // Named with its class so that the base version runs. A kind may then call this method from its
  // own InitInfo without endless recursion.
  BaseController::InitInfo();
  _userState->isNpc = asMascot;
  _userState->SetBubbleSmall(!asMascot);
  _userState->SetSigh(asMascot);
  _userState->SetBubbleColor();
  _userState->SetTextColor();
}

// Stores the record and starts a build. isLoadedAvatar stays false until ChangeAvatarSucceed, and
// stateData is left alone, so the character goes on presenting its earlier state meanwhile.
void BaseController::UpdateState(const AvatarState& state, bool isForce, bool isNeedRecreate) {
  isLoadedAvatar = false;
  // The old record lives on in `previous` until the method returns, so `state` may even refer to
  // the current server copy.
  const std::shared_ptr<AvatarState> previous = std::exchange(serverStateData, std::make_shared<AvatarState>(state));
  // The mascot's state is the mission's text, which the servers' record does not have.
  if (userType == UserType::Npc && previous && previous->has_state_info()) {
    *serverStateData->mutable_state_info() = previous->state_info();
  }
  _isForce = isForce;
  const auto& brief = state.state_info();
  if (brief.has_single_character() && brief.single_character().is_single_character()) {
    _oneCharacter = brief.single_character().text();
    Log::i(TAG, "^^^ UpdateState uid:{0} oneCharacter:{1}", state.uid(), _oneCharacter);
  }
  Log::i(TAG, "^^^ UpdateState CreateAvatar {0}", state.uid());
  // An exception stops here and does not reach the caller. The new server copy stays in place,
  // with nothing rolled back.
  try {
    CreateAvatar(state, isNeedRecreate);
  } catch (...) {
    EngineLog::Error(Format("UpdateState uid {0}", state.uid()));
    EngineLog::Error(Describe(std::current_exception()).ToString());
  }
}

// Changes only the shown copy. The name stays hidden until ChangeAvatarSucceed finds a profile in
// the server copy.
void BaseController::SetState(const AvatarState& state) {
  stateData = std::make_shared<AvatarState>(state);
  _playerID = state.uid();
  _userName->SetActive(false);
}

void BaseController::SetPosition(const Vec3& position) {
  originalPosition = position;
  GetNode().SetPosition(position);
  if (canvasGroup) {
    if (const Ref<Canvas> canvas = canvasGroup->GetNode().GetComponent<Canvas>()) {
      // The fraction is dropped, so characters at z = 3.2 and z = 3.7 share the order 3.
      canvas->sortingOrder = static_cast<int>(position.z);
    }
  }
  UpdateGuiPosition();
}

// Fits the tap box to the size of this motion and moves the bubble to the new height. _animSize is
// kept for later label positions.
void BaseController::RefreshBoxCollider(int motionId) {
  if (!_boxCollider) _boxCollider = GetNode().GetOrAddComponent<BoxCollider>();
  _animSize = PlayerModel::GetAnimationSize(motionId);
  Log::i(TAG, "animSize: {0} uid: {1} motionId: {2}", ToJson(_animSize), _playerID, motionId);
  // The centre lies at half the height so that the box stands on the node's origin: a height of
  // 1.26 puts it at 0.63 and the box spans 0 to 1.26.
  _boxCollider->center = {0, _animSize.y / 2, 0};
  _boxCollider->size = {_animSize.x, _animSize.y, _animSize.z};
  SetCharacterUIHeight(_animSize.y);
}

// Needs a server copy, which it dereferences at once. OnGRoleAvatarFinish is raised before the
// labels are filled, OnGRoleFinish after they have been placed.
void BaseController::ChangeAvatarSucceed() {
  isLoadedAvatar = true;
  OnGRoleAvatarFinish(*serverStateData);
  // Must be read before the two idle hooks. An override that calls SetIdleMotion creates
  // state_info, after which a record that came without a state would look as if it had one.
  isFirstState = !serverStateData->has_state_info();
  CheckIsPlayIdleMotionId();
  SetIdleMotionId();
  if (serverStateData->has_profile()) {
    _userName->SetActive(true);
    SetUserName(GetUserName());
  }
  OnSetPlayAnimation();
  if (serverStateData->state_info().state_motion_id() == 0) SetCharacterUIHeight(_animSize.y);
  // Sent again through the virtual setter so that a pause asked for earlier also reaches a body
  // that has just been built.
  if (isPauseAnim) SetIsPauseAnim(true);

  const uint64_t uid = _playerID;
  const std::string& media = serverStateData->state_info().media();
  // Media read for this same post survive a rebuild and spare another request to the host. Those
  // of an earlier post are dropped here.
  if (Media && !MediaIsCurrent()) Media.reset();
  if (Media) {
    UpdateBubble();
  } else if (!media.empty()) {
    Log::i(TAG, "^^^ GetMediaInfo start {0} {1}", uid, media.size());
    if (const Ref<StatePlazaNativeBridge> bridge = StatePlazaNativeBridge::Instance) {
      const std::string stateId = serverStateData->state_info().state_id();
      // The answer may come after a new record or after the character's end. The id and the media
      // bytes are captured as copies, because `media` refers into a record that the next
      // UpdateState replaces. Until the answer comes the bubble keeps its content.
      bridge->GetMediaInfo(media, [self = Ref<BaseController>(this), uid, stateId, media](VelmorMediaModel answer) {
        if (!self) {
          Log::i(TAG, "GetMediaInfo player Has been destroyed");
          return;
        }
        // An answer for a state that has since been replaced shows nothing.
        if (!self->serverStateData || self->serverStateData->state_info().state_id() != stateId ||
            self->serverStateData->state_info().media() != media) {
          return;
        }
        self->SetCurrentMedia(std::move(answer));
        Log::i(TAG, "^^^ GetMediaInfo {0} {1}", uid, ToJson(*self->Media));
        self->UpdateBubble();
      });
    } else {
      Log::i(TAG, "^^^ StatePlazaNativeBridge.Instance is null");
    }
  } else {
    Log::i(TAG, "^^^ SetStateContent {0}", uid);
    Log::i(TAG, "^^^ SetStateContent Content {0}", serverStateData->state_info().content());
    Log::i(TAG, "^^^ SetStateContent StateMotionName {0}", serverStateData->state_info().state_motion_name());
    Media.reset();
    UpdateBubble();
  }
  Log::i(TAG, "^^^ ChangeAvatarSucceed over {0}", uid);
  UpdateGuiPosition();
  OnGRoleFinish(*serverStateData);
  // Runs after OnGRoleFinish, so during that event the getters still read the earlier shown
  // record. Listeners get the new one as the argument.
  stateData = std::make_shared<AvatarState>(*serverStateData);
}

bool BaseController::SetIdleMotion(uint32_t motion) {
  if (!stateData) stateData = std::make_shared<AvatarState>();
  if (!serverStateData) {
    // Without a server copy there is no post to keep, so the state is emptied and holds nothing
    // but the motion. This branch reports a change even when the motion is the same.
    stateData->clear_state_info();
    stateData->mutable_state_info()->set_state_motion_id(motion);
    return true;
  }
  serverStateData->mutable_state_info()->set_state_motion_id(motion);
  // Compared before the write below, which would create the state and make the motions equal. With
  // 5 shown, a call with 7 returns true and a second call with 7 returns false.
  const bool changed = !stateData->has_state_info() || stateData->state_info().state_motion_id() != motion;
  stateData->mutable_state_info()->set_state_motion_id(motion);
  return changed;
}

// Remembers which post the media belong to, so that MediaIsCurrent can tell later. Without any
// record the key is an empty id and empty bytes.
void BaseController::SetCurrentMedia(std::optional<VelmorMediaModel> media, const AvatarState* post) {
  Media = std::move(media);
  const naxel::kivo::state::StateBrief& brief = post ? post->state_info() : StateOf(serverStateData);
  m_mediaStateId = brief.state_id();
  m_mediaBytes = brief.media();
}

// Compares the bytes as well as the id, so a post whose media changed under the same id is read
// again.
bool BaseController::MediaIsCurrent() const {
  return serverStateData && serverStateData->state_info().state_id() == m_mediaStateId &&
         serverStateData->state_info().media() == m_mediaBytes;
}

void BaseController::UpdateBubble() {
  const std::string& content = StateOf(serverStateData).content();
  EngineLog::Info(Format("^^^ uid: {0} UpdateBubble {1} {2}", _playerID, Media ? ToJson(*Media) : "null", content));
  _userState->SetData(Media, content);
  SetUnreadState();
  if (const Ref<Camera> camera = StatePlazaPersp::MainCamera())
    _userState->SwitchBubble(camera->GetNode().Position().y);
}

// The offset is in world units and is added before the projection, so the label's distance on
// screen follows the perspective. Gives nothing without a main camera, and callers then leave
// their label where it is.
std::optional<Vec3> BaseController::ScreenPointAbove(const Vec3& offset) const {
  const Ref<Camera> camera = StatePlazaPersp::MainCamera();
  if (!camera) {
    Log::i(TAG, "UpdateGuiPosition StatePlazaPersp.mainCamera is null");
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(GetNode().Position() + offset);
}

// Waits for a first server record, so the call that SetPosition makes during InitPlayer moves no
// labels for a new character.
void BaseController::UpdateGuiPosition() {
  if (!serverStateData) return;
  if (const auto name = ScreenPointAbove({0, 0, _animSize.z})) _userName->SetPosition(*name);
  if (const auto bubble = ScreenPointAbove({0, _animSize.y, 0})) _userState->SetPosition(*bubble);
}

void BaseController::SetCharacterUIHeight(float height) {
  if (const auto bubble = ScreenPointAbove({0, height, 0})) _userState->SetPosition(*bubble);
}

void BaseController::SetUserName(const std::string& name) { _userName->SetData(name, FriendType::None); }

void BaseController::OnClickBubble() {
  // A bubble faded out completely ignores taps. While the character is focused, clicks count only
  // through OnNativeClickBubble, which has the opposite test, so one click cannot ask twice.
  if (canvasGroup->alpha == 0 || isFocus) return;
  Log::i(TAG, "##### OnClickBubble");
  AskFocus();
}

void BaseController::OnNativeClickBubble() {
  if (!isFocus) return;
  Log::i(TAG, "##### OnNativeClickBubble");
  AskFocus();
}

void BaseController::AskFocus() {
  if (const Ref<StatePlazaPersp> plaza = StatePlazaPersp::Instance) {
    plaza->OnFocus(&GetNode(), GestureRecognizerPersp::FocusState::None);
  }
}

// The parameter hides the field of the same name, and the field is not changed here. Kinds other
// than friends and the user get no OnFocus call.
void BaseController::OnFocusAnimEnd(bool isFocus) {
  if (userType == UserType::Player || userType == UserType::MyPlayer) OnFocus(isFocus);
}

void BaseController::ScaleIn() {
  // Ends a running exit first, since two tweens would otherwise write the same scale. OutBack
  // overshoots full size a little before it settles.
  m_scaleTween.Kill();
  GetNode().SetLocalScale(Vec3(0.01f));
  m_scaleTween = Tween::Scale(GetNode(), Vec3(1), SCALE_IN_SECONDS).Eased(Ease::OutBack);
}

// Sets no starting scale, unlike ScaleIn, so an exit in the middle of an entrance does not first
// jump to full size.
void BaseController::ScaleOut() {
  m_scaleTween.Kill();
  m_scaleTween = Tween::Scale(GetNode(), Vec3(0.01f), SCALE_OUT_SECONDS).Eased(Ease::InQuad);
}

// Acts only on a change of isHideInfo, so repeated calls do not restart the fade. Hide keeps to
// the same rule, and a new character counts as shown.
void BaseController::Show() {
  if (!isHideInfo) return;
  isHideInfo = false;
  AnimateState(1, LABEL_FADE_SECONDS);
  PlayFadeUserName(true);
}

void BaseController::Hide(float time) {
  if (isHideInfo) return;
  isHideInfo = true;
  AnimateState(0, time);
  PlayFadeUserName(false);
}

void BaseController::ActiveGui(bool active) { canvasGroup->GetNode().SetActive(active); }

void BaseController::PlayFadeUserName(bool shown) { _userName->DoFade(shown ? 1 : 0); }

void BaseController::AnimateState(float target, float duration) {
  FadeGroup(m_groupFade, *canvasGroup, target, duration);
}

void BaseController::SetDarkMode(StatePlazaTimeType t) { _userName->SetDarkMode(t); }

void BaseController::SwitchBubble(float cameraY) { _userState->SwitchBubble(cameraY); }

void BaseController::PlayBubbleAnim(bool shown) {
  _userState->PlayBubbleAnim(shown);
  _userName->PlayBubbleAnim(shown);
}

std::string BaseController::GetStateId() const { return StateOf(stateData).state_id(); }
int BaseController::GetMotionId() const { return static_cast<int>(StateOf(stateData).state_motion_id()); }
std::string BaseController::GetMotionName() const { return StateOf(stateData).state_motion_name(); }
int32_t BaseController::GetCommentCount() const { return static_cast<int32_t>(StateOf(stateData).comment_cnt()); }
int32_t BaseController::GetLikeCount() const { return static_cast<int32_t>(StateOf(stateData).like_cnt()); }
std::string BaseController::GetStateText() const { return StateOf(stateData).content(); }
std::string BaseController::GetUserIcon() const { return stateData ? stateData->profile().photo_url() : ""; }

// Prefers the server copy, unlike the getters above, because ChangeAvatarSucceed fills the label
// before it updates the shown copy. A note wins over the nickname, and a record without a profile
// gives a fixed text.
std::string BaseController::GetUserName() const {
  const std::shared_ptr<AvatarState>& record = serverStateData ? serverStateData : stateData;
  if (!record || !record->has_profile()) return "test";
  return record->profile().note().empty() ? record->profile().nickname() : record->profile().note();
}

// Derived on each call: a recommended user who has had a friend request is reported as ToBeFriend,
// while the userType field stays Recommend.
UserType BaseController::GetUserType() const {
  if (userType == UserType::Recommend && stateData && stateData->had_add_friend_request()) return UserType::ToBeFriend;
  return userType;
}

std::string BaseController::GetPoiName() const {
  const auto& brief = StateOf(stateData);
  return brief.has_poi() ? brief.poi().name() : "";
}

// Writes to the shown copy only, so the next ChangeAvatarSucceed overwrites it with the id of the
// server copy.
void BaseController::SetStateId(const std::string& stateId) {
  if (stateData) stateData->mutable_state_info()->set_state_id(stateId);
}

// Listeners receive a record with the uid even when none has come from the server, so they can
// tell whose load ended.
void BaseController::SetOnGRoleFinishBreak() {
  if (serverStateData) {
    OnGRoleFinishBreak(*serverStateData);
  } else {
    AvatarState empty;
    empty.set_uid(_playerID);
    OnGRoleFinishBreak(empty);
  }
}

// Raises the break event even if no load is running, so a listener waiting for this character's
// load is told that it will not finish. The body is taken down first.
void BaseController::OnDestroy() {
  DestroyRole();
  Log::i(TAG, "OnDestroy");
  SetOnGRoleFinishBreak();
}

}  // namespace Kivo
