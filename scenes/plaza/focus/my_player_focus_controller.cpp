/*
 * Makes one avatar for the user the host names, starts its motion and moves it until its top is at
 * the place asked for. SetUid and SetMotionId may come in either order: WaitForAvatar makes the
 * first avatar once both values are there, and StartMotion waits until that avatar is ready. The
 * top's ratio and the motion's size meet in PlaceAvatar, which SetAvatarPos and StartMotion both
 * call. A failed avatar sets m_avatarFailed, which ends the waits.
 */
#include "scenes/plaza/focus/my_player_focus_controller.h"

#include <charconv>
#include <cmath>

#include "avatar/model/grole_manager.h"
#include "avatar/model/rotate_avatar.h"
#include "engine/io/json.h"
#include "engine/render/camera.h"
#include "runtime/bridge/host_call.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/plaza/characters/grole_anim_one_character.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"

namespace Kivo {
namespace {

constexpr char STATE_POST[] = "StatePost";
constexpr Vec3 AVATAR_TILT{15, 0, 0};

/// Where the avatar's top stands, as a share of the page's height from its top: nothing for a box that is no finite
/// place, whose numbers the host may have sent beyond a float's range.
std::optional<float> TopRatio(float containerHeight, float screenPosYRatio, float avatarHeight) {
  // Written as a negation so that a NaN height is turned away too.
  if (!(containerHeight > 0)) return std::nullopt;
  // The host's ratio counts from the bottom of the page, the result from its top. With a container
  // of 2000, a ratio of 0.2 and an avatar of 800, the top is at 1 - (400 + 800) / 2000 = 0.4.
  const float ratio = 1 - (containerHeight * screenPosYRatio + avatarHeight) / containerHeight;
  return std::isfinite(ratio) ? std::optional(ratio) : std::nullopt;
}

}  // namespace

void MyPlayerFocusController::Expose(HostMethods<MyPlayerFocusController>& methods) {
  using Self = MyPlayerFocusController;
  // The strings are the names the host calls by; renaming a C++ method must leave its string as it
  // is.
  methods.Add("SetUid", &Self::SetUid);
  methods.Add("SetMotionId", &Self::SetMotionId);
  methods.Add("SetAvatarPos", &Self::SetAvatarPos);
  methods.Add("ShotCurrentRole", &Self::ShotCurrentRole);
  methods.Add("UpdateStateInfo", &Self::UpdateStateInfo);
  methods.Add("SelfRoleIsLoadFinishedAnim", &Self::SelfRoleIsLoadFinishedAnim);
  methods.Add("SetSelfMotionId", &Self::SetSelfMotionId);
}

void MyPlayerFocusController::OnCreate() {
  // Stands in as the container's height until the host answers with a box of its own.
  _containerHeight = static_cast<float>(GlobalQualityManager::GetInstance().OriginalScreenHeight());
  VelmorBridge::RegisterModule(MODULE, Ref<MyPlayerFocusController>(this));
  PlayerModel::ReqAnimationSize();
  if (const Ref<Camera> camera = GetNode().GetComponent<Camera>()) {
    // The height the camera sees at the avatar's distance: a field of view of 60 degrees gives 2 x
    // 10 x tan 30, about 11.5. Without a camera the default of 5 stays.
    _fieldHeight = std::tan(glm::radians(camera->fieldOfView / 2)) * 2 * VIEW_DISTANCE;
  }
}

void MyPlayerFocusController::OnStart() {
  // The page goes on whatever the host does with these two: a host that fails, or answers with what is no box,
  // leaves the avatar where a phone's full screen would have it.
  NativeBridge::Call(STATE_POST, "selfRoleFinish", StateDetailOpenParams{});
  ShowLoading();
  const auto position = NativeBridge::Call<std::optional<AvatarPosition>>(STATE_POST, "getAvatarPosition");
  if (position) {
    if (const auto top = TopRatio(position->containerHeight, position->screenPosYRatio, position->avatarHeight)) {
      _containerHeight = position->containerHeight;
      _topYRatio = *top;
    } else if (position->containerHeight != 0) {
      // A height of 0, the field's default, is passed over without a warning.
      Log::w(TAG, "getAvatarPosition refused: the box is no finite place");
    }
  }
  Log::i(TAG, "set topYRatio {0}", _topYRatio);
  m_waiting = StartRoutine(WaitForAvatar());
}

void MyPlayerFocusController::OnDestroy() {
  Log::i(TAG, "Destroy Scene MyPlayerFocus");
  // The motion waits on a runner that outlives the scene; it must not wait for an avatar that has gone with it.
  delayAnimation.Stop();
  VelmorBridge::UnregisterModule(MODULE, this);
}

Routine MyPlayerFocusController::WaitForAvatar() {
  // 0 and -1 are the values before the host has spoken. A uid of -1 is a named user and passes.
  co_await Until{[this] { return _uid != 0 && _MotionId != -1; }};
  co_await CreateAvatar(_uid);
  if (_gRole && _gRole->isReady()) Log::i(TAG, "_gRole is ready");
}

Routine MyPlayerFocusController::CreateAvatar(int64_t uid) {
  if (_gRole) {
    Log::i(TAG, "destroy avatar");
    _gRole->StopAllRoutines();
    _gRole->Destroy();
    _gRole = nullptr;
  }
  Log::i(TAG, "create avatar: {0}", uid);
  // Cleared before the new avatar is asked for, or an earlier failure would end the wait for this
  // one at once.
  m_avatarFailed = false;
  _gRole = uid == -1 ? GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Source)
                     : GRoleManager::Instance().CreateGRoleByUin(static_cast<uint64_t>(uid));
  _gRole->SetErrorCallback(Guarded(this, [this] { OnAvatarFailed(); }));
  Node& node = _gRole->GetNode();
  node.GetOrAddComponent<RotateAvatar>();
  node.SetLocalEuler(AVATAR_TILT);
  _gRole->ForceLod(0);
  _gRole->SetClothEnabled(true);
  if (avatarContainer) node.SetParent(avatarContainer);
  node.SetLocalPosition(Vec3(0));
  // SetUid may put another avatar in _gRole during the wait. This routine holds on to its own, and
  // ends when that one is gone.
  const Ref<GRole> role = _gRole;
  co_await Until{[this, role] { return !role || m_avatarFailed || role->isReady(); }};
}

void MyPlayerFocusController::OnAvatarFailed() {
  Log::e(TAG, "the avatar cannot be had; the loading view stays");
  m_avatarFailed = true;
  m_waiting.Stop();
  delayAnimation.Stop();
}

void MyPlayerFocusController::SetUid(int64_t uid) {
  Log::i(TAG, "SetUid:{0}", uid);
  if (uid == _uid) return;
  Log::i(TAG, "uid not same with{0} ,grole ready?{1}", _uid, _gRole ? (_gRole->isReady() ? "True" : "False") : "");
  _uid = uid;
  // While WaitForAvatar still waits for its two values, storing the uid is enough, since it reads
  // _uid when it goes on. An avatar that is already shown has to be replaced here.
  if (_gRole && _gRole->isReady()) StartRoutine(CreateAvatar(uid));
}

void MyPlayerFocusController::SetMotionId(const std::string& motionId, std::string oneCharacter) {
  oneCharacter = Pellix::GRoleAnimOneCharacter::Shown(std::move(oneCharacter));
  Log::i(TAG, "setMotionId:{0} {1}", motionId, _gRole && _gRole->animator && _gRole->animator->IsPlaying());
  int id = 0;
  const char* end = motionId.data() + motionId.size();
  const auto [parsed, error] = std::from_chars(motionId.data(), end, id);
  // The whole string must be a number that fits an int: "12" passes, while "", "12a", " 12" and
  // "+12" don't. -1 is refused because it stands for no motion. A refused id leaves the running
  // motion as it is.
  if (motionId.empty() || error != std::errc() || parsed != end || id == -1) return;
  _MotionId = id;
  // Stops a motion still waiting for the avatar, so that of several ids sent early only the last
  // one plays.
  delayAnimation.Stop();
  delayAnimation = AliveFactory::StartLastingRoutine(StartMotion(id, std::move(oneCharacter)));
}

Routine MyPlayerFocusController::StartMotion(int motionId, std::string oneCharacter) {
  // On a runner that outlives the scene: OnDestroy stops it, so `this` holds while it runs.
  ShowLoading();
  // A failure ends this wait as well, so a motion sent after it comes straight to the check below
  // and leaves the spinner on.
  co_await Until{[this] { return m_avatarFailed || (_gRole && _gRole->isReady()); }};
  if (!_gRole || m_avatarFailed) {
    Log::e(TAG, "gRole isNull:{0},maybe this component is destroying", !_gRole);
    co_return;
  }
  // Kept for SetAvatarPos, which can place the avatar again without a new motion.
  _AnimationSize = PlayerModel::GetAnimationSize(motionId);
  Log::i(TAG, "animation size:{0} for {1}", ToJson(*_AnimationSize), motionId);
  PlaceAvatar(_topYRatio, _AnimationSize->y);
  // Set before the motion starts, because AnimatorPropCallback reads it when the prop arrives.
  m_oneCharacter = oneCharacter;
  if (!_gRole->animator) co_return;
  // A motion that is refused, or replaced before it begins, answers false: the loading view stays for the next.
  const auto begin = [this](bool begun) {
    if (begun) HideLoading();
  };
  _gRole->animator->PlayAnimation(motionId, LOOP_FOREVER, 0, Guarded(this, begin), nullptr,
                                  Guarded(this, [this](Ref<Node> prop, int id) { AnimatorPropCallback(prop, id); }));
}

void MyPlayerFocusController::AnimatorPropCallback(const Ref<Node>& prop, int animID) {
  Pellix::GRoleAnimOneCharacter::ShowOnProp(prop, animID, animID, static_cast<uint64_t>(_uid), m_oneCharacter);
}

void MyPlayerFocusController::SetAvatarPos(float screenPosYRatio, float avatarHeight) {
  Log::i(TAG, "SetAvatarPos：pos = {0},height = {1}", screenPosYRatio, avatarHeight);
  if (!std::isfinite(screenPosYRatio) || !std::isfinite(avatarHeight)) {
    return Log::w(TAG, "SetAvatarPos refused: a place on the screen is a finite number");
  }
  if (_containerHeight > 0) {
    const auto top = TopRatio(_containerHeight, screenPosYRatio, avatarHeight);
    // Finite arguments can still overflow: a ratio of 1e38 times a height of 2000 is beyond a
    // float's range. The last good ratio then stays.
    if (!top) return Log::w(TAG, "SetAvatarPos refused: a place on the screen is a finite number");
    _topYRatio = *top;
  }
  Log::i(TAG, "set topYRatio {0}", _topYRatio);
  // Before the first motion there is no size to place by; the ratio is only stored, and
  // StartMotion uses it.
  if (_AnimationSize) PlaceAvatar(_topYRatio, _AnimationSize->y);
}

void MyPlayerFocusController::PlaceAvatar(float topRatio, float height) {
  if (!_gRole) return Log::e(TAG, "grole is null,do not need to update");
  // How far the container must go down. With a field 10 high, a ratio of 0.4 and an avatar 2 high,
  // the top belongs at 5 - 4 = 1 above the centre, so the offset is 2 - 1 = 1 and the container
  // moves to y = -1.
  const float offset = height - (_fieldHeight * 0.5f - _fieldHeight * topRatio);
  Log::i(TAG, "offset  {0} ah:{1},fieldHeight:{2},topYRatio{3}", offset, height, _fieldHeight, topRatio);
  // Two moves at once would both pull at the container. The new one starts from wherever the old
  // one had brought it.
  _gRoleMoveAnimation.Kill();
  if (!avatarContainer) return Log::e(TAG, "avatarContainer is null:{0},{1}", "", _gRole->GetNode().Position());
  Log::i(TAG, "current Position:{0},{1}", avatarContainer->Position(), _gRole->GetNode().Position());
  _gRoleMoveAnimation = Tween::Move(avatarContainer, {0, -offset, 0}, PLACE_SECONDS);
}

void MyPlayerFocusController::ShotCurrentRole(const std::string& savePath, int width, int height,
                                              VelmorCallback<bool> callback) {
  Log::i(TAG, "ShotCurrentRole");
  const Ref<StatePlazaNativeBridge> bridge = StatePlazaNativeBridge::Instance;
  if (!_gRole || !bridge) return callback(false);
  bridge->ShotAvatarRole(&_gRole->GetNode(), savePath, width, height, callback, volume ? volume.Get() : nullptr);
}

void MyPlayerFocusController::UpdateStateInfo(const StateUpdateParams& newParams) {
  Log::i(TAG, "UpdateStateInfo:{0},{1},{2}, {3}, {4}", newParams.motionName, newParams.stateText, newParams.motionId,
         newParams.likeCount, newParams.commentCount);
  const Ref<StatePlazaNativeBridge> bridge = StatePlazaNativeBridge::Instance;
  if (!bridge) return;
  // The plaza behind this page keeps what the host sends it meanwhile; the new state comes after that.
  DeliverOwn(bridge, StatePlazaNativeBridge::MODULE, "UpdateStateInfoDeferred", ToJson(newParams),
             [bridge, newParams] { bridge->UpdateStateInfoDeferred(newParams); });
}

void MyPlayerFocusController::SelfRoleIsLoadFinishedAnim(VelmorCallback<bool> callback) {
  // A ready avatar isn't enough: the loading view goes only when a motion has begun, so the answer
  // is false until then. In a scene without loadingBg, being ready decides alone.
  const bool finished = _gRole && _gRole->isReady() && !IsLoadingShown();
  Log::i(TAG, "SelfRoleIsLoadFinishedAnim：{0}", finished);
  callback(finished);
}

void MyPlayerFocusController::SetSelfMotionId(int /*animID*/) {}

void MyPlayerFocusController::ShowLoading() {
  if (!loadingBg) return;
  loadingBg->GetNode().SetActive(true);
  if (!loadingUI) return;
  // A turn a second, clockwise, from upright each time the view shows.
  const Ref<Node> spinner = &loadingUI->GetNode();
  // The spin never ends by itself, and this runs at the start and again for each motion, so
  // without the kill the spins would pile up on one node.
  Tween::KillAll(spinner);
  spinner->SetLocalEuler(Vec3(0));
  // `turned` is the share of the turn done: 0.25 gives -90 degrees.
  Tween::Progress(spinner, SPIN_SECONDS, [spinner](float turned) { spinner->SetLocalEuler({0, 0, -360 * turned}); })
      .Eased(Ease::Linear)
      .Looped(Tween::FOREVER);
}

void MyPlayerFocusController::HideLoading() {
  // Hiding the view doesn't end the endless spin, so it is stopped here; ShowLoading starts a new
  // one.
  if (loadingUI) Tween::KillAll(&loadingUI->GetNode());
  if (loadingBg) loadingBg->GetNode().SetActive(false);
}

}  // namespace Kivo
