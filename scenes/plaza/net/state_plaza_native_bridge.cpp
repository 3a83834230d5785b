/*
 * Carries calls in both directions between the host and the open plaza. Expose registers the
 * host's calls by name. Each of them finds the plaza through Plaza() and passes the work on, and
 * without an open plaza it ends there, though a call that brings a callback is still answered. The
 * other half packs arguments and passes them to NativeBridge::Call under a fixed module and method
 * name. Only the picture does work of its own: it changes the scene for the length of one shot,
 * puts it back and then answers.
 */
#include "scenes/plaza/net/state_plaza_native_bridge.h"

#include <charconv>
#include <cmath>

#include "avatar/model/grole.h"
#include "avatar/model/grole_game_object_extensions.h"
#include "engine/core/time.h"
#include "engine/io/json.h"
#include "kit/snapshot/shot_cameras.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "scenes/plaza/characters/grole_anim_one_character.h"
#include "scenes/plaza/focus/plaza_focus_resources.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "scenes/plaza/scene/player_model.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

// The host module that takes the emoji, post page, back and radar calls below.
constexpr char STATE_POST[] = "StatePost";

}  // namespace

void StatePlazaNativeBridge::Expose(HostMethods<StatePlazaNativeBridge>& methods) {
  using Bridge = StatePlazaNativeBridge;
  // The strings are the names by which the host calls, so they must stay as they are even if a
  // method is renamed here. ShotAvatarRole and the calls to the host are not registered and can be
  // reached from C++ only.
  methods.Add("SelfRoleIsLoadFinishedAnim", &Bridge::SelfRoleIsLoadFinishedAnim);
  methods.Add("RefreshPlayerPosition", &Bridge::RefreshPlayerPosition);
  methods.Add("SetMotionId", &Bridge::SetMotionId);
  methods.Add("PositionMySelf", &Bridge::PositionMySelf);
  methods.Add("PositionPlayer", &Bridge::PositionPlayer);
  methods.Add("UpdateStateInfo", &Bridge::UpdateStateInfo);
  methods.Add("UpdateStateInfoDeferred", &Bridge::UpdateStateInfoDeferred);
  methods.Add("UpdateStateId", &Bridge::UpdateStateId);
  methods.Add("UpdatePlayerState", &Bridge::UpdatePlayerState);
  methods.Add("AddFriend", &Bridge::AddFriend);
  methods.Add("DeleteFriend", &Bridge::DeleteFriend);
  methods.Add("BlockFriend", &Bridge::BlockFriend);
  methods.Add("AddFriendRequest", &Bridge::AddFriendRequest);
  methods.Add("EnterRadar", &Bridge::EnterRadar);
  methods.Add("ExitRadar", &Bridge::ExitRadar);
  methods.Add("SetAvatarPos", &Bridge::SetAvatarPos);
  methods.Add("BackToStatePlaza", &Bridge::BackToStatePlaza);
  methods.Add("PostState", &Bridge::PostState);
  methods.Add("FocusPlayer", &Bridge::FocusPlayer);
  methods.Add("OnClickBubble", &Bridge::OnClickBubble);
  methods.Add("ShotCurrentRole", &Bridge::ShotCurrentRole);
}

void StatePlazaNativeBridge::OnCreate() {
  // Made before the module is registered, because ShotAvatarRole uses the capturer without a test
  // for null and the host can call as soon as registration is done.
  _avatarCapturer = std::make_unique<StatePostAvatarCapturer>();
  Instance.Add(this);
  Log::i(TAG, "StatePlazaNativeBridge ()");
  VelmorBridge::RegisterModule(MODULE, Ref<StatePlazaNativeBridge>(this));
}

void StatePlazaNativeBridge::OnDestroy() {
  VelmorBridge::UnregisterModule(MODULE, this);
  Log::i(TAG, "StatePlazaNativeBridge ~");
}

StatePlazaPersp* StatePlazaNativeBridge::Plaza(const char* method) const {
  // Both tests are needed: the bridge must have been given a plaza, and that plaza must still be
  // the current one. A bridge whose plaza is no longer StatePlazaPersp::Instance gets null here,
  // so its calls cannot steer a plaza that has been replaced.
  if (_statePlaza && _statePlaza == StatePlazaPersp::Instance) return _statePlaza.Get();
  Log::i(TAG, "{0}: no plaza is open", method);
  return nullptr;
}

void StatePlazaNativeBridge::SelfRoleIsLoadFinishedAnim(VelmorCallback<bool> callback) {
  const StatePlazaPersp* plaza = Plaza("SelfRoleIsLoadFinishedAnim");
  // With no plaza open the answer is false, so the host gets a reply in either case.
  callback(plaza && plaza->GetSelfRoleIsLoadFinishedAnim());
}

void StatePlazaNativeBridge::RefreshPlayerPosition() {
  Log::i(TAG, "RefreshPlayerPosition");
  if (StatePlazaPersp* plaza = Plaza("RefreshPlayerPosition")) plaza->RefreshPosition();
}

void StatePlazaNativeBridge::SetMotionId(const std::string& motionId, std::string oneCharacter) {
  oneCharacter = Pellix::GRoleAnimOneCharacter::Shown(std::move(oneCharacter));
  Log::i(TAG, "SetMotionId {0} {1}", motionId, oneCharacter);
  int id = 0;
  // The whole string must be a number that fits an int. "12" passes; "12a" stops before the end,
  // an empty string or "+5" does not parse, and "99999999999" is out of range. In these cases the
  // call ends here and the character's motion stays as it was.
  const auto [end, error] = std::from_chars(motionId.data(), motionId.data() + motionId.size(), id);
  if (error != std::errc() || end != motionId.data() + motionId.size()) return;
  if (StatePlazaPersp* plaza = Plaza("SetMotionId")) plaza->SetSelfMotionId(id, oneCharacter);
}

void StatePlazaNativeBridge::PositionMySelf() {
  Log::i(TAG, "PositionMySelf");
  if (StatePlazaPersp* plaza = Plaza("PositionMySelf")) plaza->LocateSelf();
}

void StatePlazaNativeBridge::PositionPlayer(uint64_t playerId) {
  Log::i(TAG, "PositionPlayer {0}", playerId);
  if (StatePlazaPersp* plaza = Plaza("PositionPlayer")) plaza->LocatePlayer(playerId);
}

void StatePlazaNativeBridge::UpdateStateInfo(const StateUpdateParams& newParams) {
  Log::i(TAG, "^^^ UpdateStateInfo {0}", ToJson(newParams));
  if (StatePlazaPersp* plaza = Plaza("UpdateStateInfo")) plaza->UpdatePlayerState(newParams);
}

void StatePlazaNativeBridge::UpdateStateInfoDeferred(const StateUpdateParams& newParams) {
  Log::i(TAG, "^^^ UpdateStateInfoDeferred {0}", ToJson(newParams));
  // Takes the same path as UpdateStateInfo within the same call; only the log text tells the two
  // apart.
  if (StatePlazaPersp* plaza = Plaza("UpdateStateInfoDeferred")) plaza->UpdatePlayerState(newParams);
}

void StatePlazaNativeBridge::UpdateStateId(const std::string& stateId) {
  Log::i(TAG, "UpdateStateId {0}", stateId);
  if (StatePlazaPersp* plaza = Plaza("UpdateStateId")) plaza->SetSelfStateId(stateId);
}

void StatePlazaNativeBridge::UpdatePlayerState(uint64_t uid) {
  Log::i(TAG, "UpdatePlayerState {0}", uid);
  // The one-element vector picks the overload that takes a list of uids, not the one for
  // StateUpdateParams that UpdateStateInfo uses.
  if (StatePlazaPersp* plaza = Plaza("UpdatePlayerState")) plaza->UpdatePlayerState(std::vector<uint64_t>{uid});
}

void StatePlazaNativeBridge::AddFriend(uint64_t uid) {
  Log::i(TAG, "^^^ AddPlayer {0}", uid);
  if (StatePlazaPersp* plaza = Plaza("AddFriend")) plaza->AddPlayer(uid);
}

void StatePlazaNativeBridge::DeleteFriend(uint64_t uid) {
  Log::i(TAG, "^^^ RemovePlayer {0}", uid);
  if (StatePlazaPersp* plaza = Plaza("DeleteFriend")) plaza->RemovePlayer(uid);
}

void StatePlazaNativeBridge::BlockFriend(uint64_t uid) {
  Log::i(TAG, "BlockFriend {0}", uid);
  if (StatePlazaPersp* plaza = Plaza("BlockFriend")) plaza->BlockFriend(uid);
}

void StatePlazaNativeBridge::AddFriendRequest(uint64_t uid) {
  Log::i(TAG, "AddFriendRequest {0}", uid);
  if (StatePlazaPersp* plaza = Plaza("AddFriendRequest")) plaza->AddFriendRequest(uid);
}

void StatePlazaNativeBridge::SetAvatarPos(float screenPosYRatio, float avatarHeight) {
  Log::i(TAG, "SetAvatarPos：pos = {0},height = {1}", screenPosYRatio, avatarHeight);
  // Only NaN and the infinities are turned away, since they would spread through any arithmetic
  // they enter. Ranges are not checked here: a ratio of 1.5 or a negative height goes on to the
  // plaza.
  if (!std::isfinite(screenPosYRatio) || !std::isfinite(avatarHeight)) {
    return Log::w(TAG, "SetAvatarPos refused: a place on the screen is a finite number");
  }
  if (StatePlazaPersp* plaza = Plaza("SetAvatarPos")) plaza->FocusPlayerByPosionRatio(screenPosYRatio, avatarHeight);
}

void StatePlazaNativeBridge::BackToStatePlaza() {
  Log::i(TAG, "BackToStatePlaza");
  if (StatePlazaPersp* plaza = Plaza("BackToStatePlaza")) plaza->OnblurPlayer();
}

void StatePlazaNativeBridge::PostState(const std::string& recommendedMotionId) {
  Log::i(TAG, "PostState {0}", recommendedMotionId);
  if (StatePlazaPersp* plaza = Plaza("PostState")) plaza->GoPostState(std::nullopt, true, recommendedMotionId);
}

void StatePlazaNativeBridge::FocusPlayer(uint64_t uid, VelmorCallback<std::optional<StateDetailOpenParams>> callback) {
  Log::i(TAG, "FocusPlayer {0}", uid);
  StatePlazaPersp* plaza = Plaza("FocusPlayer");
  // No plaza and a plaza that returns no parameters look the same to the host: both give an empty
  // optional, and the callback runs in each case.
  const std::optional<StateDetailOpenParams> params = plaza ? plaza->FocusPlayer(uid) : std::nullopt;
  Log::i(TAG, "FocusPlayer {0}", params ? ToJson(*params) : "null");
  callback(params);
}

void StatePlazaNativeBridge::OnClickBubble(const std::string& uidStr) {
  uint64_t uid = 0;
  const char* end = uidStr.data() + uidStr.size();
  const auto [parsed, error] = std::from_chars(uidStr.data(), end, uid);
  // Accepts plain decimal digits up to the largest uint64_t. "-1", "12x" and an empty string are
  // logged as failures and never reach the plaza, while "0" parses and is passed on as uid 0.
  if (uidStr.empty() || error != std::errc() || parsed != end) {
    Log::i(TAG, "^^^ OnClickBubble Fail :{0}", uidStr);
    return;
  }
  Log::i(TAG, "^^^ OnClickBubble Suc :{0}", uid);
  if (StatePlazaPersp* plaza = Plaza("OnClickBubble")) plaza->OnClickBubble(uid);
}

void StatePlazaNativeBridge::ShotCurrentRole(const std::string& savePath, int width, int height,
                                             VelmorCallback<bool> callback) {
  Log::i(TAG, "ShotCurrentRole {0} {1} {2}", savePath, width, height);
  StatePlazaPersp* plaza = Plaza("ShotCurrentRole");
  // A missing plaza does not end the call early: the null avatar goes through ShotAvatarRole,
  // whose callback still tells the host how it went.
  const Ref<Node> avatar = plaza ? plaza->GetCurrentAvatar() : nullptr;
  const Ref<StatePlazaSceneSettings> settings = StatePlazaSceneSettings::Instance();
  // Stays null when there are no scene settings or they hold no near volume; the shot is then
  // taken without touching any depth of field.
  PostVolume* near = settings && settings->volumeForCameraNear ? settings->volumeForCameraNear.Get() : nullptr;
  ShotAvatarRole(avatar, savePath, width, height, callback, near);
}

void StatePlazaNativeBridge::ShotAvatarRole(const Ref<Node>& curAvatar, const std::string& savePath, int width,
                                            int height, const std::function<void(bool)>& callback, PostVolume* vp) {
  // The avatar, not a mascot or an AI character, which hold none: without one the shot refuses, having changed nothing.
  const Ref<GRole> role = curAvatar ? curAvatar->FindComponent<GRole>() : nullptr;
  // The node that carries the GRole, which may lie below curAvatar. The shot, the layer read and
  // the layer restored all refer to this node.
  const Ref<Node> pictured = role ? &role->GetNode() : nullptr;
  // Set only if depth of field is on at this moment. An effect that was already off leaves `focus`
  // null, so the restoring step after the shot cannot switch on something that was off before.
  DepthOfField* focus = vp && vp->profile.depthOfField.active ? &vp->profile.depthOfField : nullptr;
  if (focus) focus->active = false;
  // Read before the shot, which is given ROLE_LAYER to work with. One number stands for the whole
  // avatar, because it is later set on the node and everything below it; this relies on the
  // avatar's nodes sharing one layer.
  const int layer = pictured ? pictured->Layer() : 0;
  bool result = false;
  // An exception from the shot must not leave this method, or the depth of field would stay off,
  // the layers would stay changed and the host would get no answer. It is logged and counts as a
  // failed picture.
  try {
    const int64_t start = WallClock::NowMs();
    result = _avatarCapturer->Shot(pictured, savePath, {width, height}, true, SHOT_STATE_CAMERA, ROLE_LAYER);
    Log::i(TAG, "ShotAvatarRole result:{0},cost time{1}", result, WallClock::NowMs() - start);
  } catch (const std::exception& error) {
    Log::e(TAG, "ShotCurrentRole exception for {0}", error.what());
    result = false;
  }
  // The scene is put back before the callback runs, so whatever the callback does already finds
  // the effect and the layers as they were.
  if (focus) focus->active = true;
  if (pictured) GRoleGameObjectExtensions::SetLayerRecursively(*pictured, layer);
  callback(result);
}

void StatePlazaNativeBridge::GetEmojiByte(const std::string& emojiName, std::function<void(GetEmojiResult)> callback) {
  Log::i(TAG, "GetEmoji oneCharacter emoji:{0} module:StatePost native:getEmoji", emojiName);
  NativeBridge::Call(STATE_POST, "getEmoji", emojiName, [emojiName, callback](GetEmojiResult result) {
    Log::i(TAG, "GetEmoji oneCharacter callback emojiName:{0} result:{1} module:StatePost native:getEmoji ", emojiName,
           result.success);
    // The name asked for overwrites whatever the answer carries, so a caller with several requests
    // under way can tell which emoji each result belongs to, failed ones included.
    result.emojiName = emojiName;
    // The callback is run through the main handler, whichever thread the host answers on. Both it
    // and the result are copied into the task, since the answer handler has returned by then.
    MainHandler::Post([callback, result] { callback(result); });
  });
}

void StatePlazaNativeBridge::GoStateDetail(const StateDetailOpenParams& openParams) const {
  NativeBridge::Call(STATE_POST, "showStateDetail", openParams);
}

void StatePlazaNativeBridge::InviteNewFriends() const { NativeBridge::Call("NativeJump", "inviteNewFriends"); }

void StatePlazaNativeBridge::ChangeClothes() const { NativeBridge::Call("NativeJump", "changeClothes"); }

void StatePlazaNativeBridge::GoPostState(const StatePostOpenParams& openParams) const {
  Log::i(TAG, "GoPostState");
  NativeBridge::Call(STATE_POST, "goPublish", openParams);
}

void StatePlazaNativeBridge::SelfRoleFinish(const StateDetailOpenParams& openParams) const {
  NativeBridge::Call(STATE_POST, "selfRoleFinish", openParams);
}

void StatePlazaNativeBridge::PressBack() const { NativeBridge::Call(STATE_POST, "pressBack"); }

void StatePlazaNativeBridge::GetMediaInfo(const std::string& body,
                                          std::function<void(VelmorMediaModel)> callback) const {
  // The body crosses as a byte array, not as text, so it need not be a valid string.
  NativeBridge::Call("Network", "getAioMsgMedia", Java::Bytes{body}, MEDIA_KIND,
                     [callback](VelmorMediaModel media) { callback(std::move(media)); });
}

void StatePlazaNativeBridge::EnterRadar(bool isRefresh) {
  Log::i(TAG, "EnterRadar {0}", isRefresh);
  if (StatePlazaPersp* plaza = Plaza("EnterRadar")) plaza->EnterRadar(isRefresh);
}

void StatePlazaNativeBridge::ExitRadar() {
  Log::i(TAG, "ExitRadar");
  if (StatePlazaPersp* plaza = Plaza("ExitRadar")) plaza->ExitRadar();
}

void StatePlazaNativeBridge::RadarSearchResult() const {
  // Sends the whole list as it stands. The network code calls this when a search has failed or
  // found nobody; in the second case the list is empty, which ends the search on the host's side
  // as well.
  NativeBridge::Call(STATE_POST, "plazaRadarLoadAnimOver", ToJson(PlayerModel::UidList));
}

void StatePlazaNativeBridge::RadarResult() const {
  // The same full list under another method name, sent after one stranger has been replaced. The
  // host gets every uid again, not just the changed one.
  NativeBridge::Call(STATE_POST, "updatePlazaRadarLoad", ToJson(PlayerModel::UidList));
}

void StatePlazaNativeBridge::PlayRadarEffect() const { NativeBridge::Call(STATE_POST, "playRadarBeeAndVibrator", 0); }

void StatePlazaNativeBridge::CallNativeUnreadPlayers() const {
  // The network code calls this when a page of friends' states has arrived and no further page is
  // queued, so it goes out once per run of pages, not once per page.
  NativeBridge::Call("Contacts", "setUnreadUids", ToJson(PlayerModel::GetUnreadPlayers(0)));
}

void StatePlazaNativeBridge::OnSetTimeMode(StatePlazaTimeType timeType) const {
  // The mode crosses as its bare number, so the values of StatePlazaTimeType are part of the
  // agreement with the host: reordering the enumerators would change the theme it picks.
  NativeBridge::Call("VelmorTheme", "changeTheme", static_cast<int32_t>(timeType));
}

}  // namespace Kivo
