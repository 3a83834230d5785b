#include "scenes/plaza/net/state_plaza_native_bridge.h"

#include <charconv>

#include "engine/io/json.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "scenes/plaza/scene/player_model.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

constexpr char STATE_POST[] = "StatePost";

}  // namespace

void StatePlazaNativeBridge::Expose(HostMethods<StatePlazaNativeBridge>& methods) {
  using Bridge = StatePlazaNativeBridge;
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
}

void StatePlazaNativeBridge::OnCreate() {
  Instance = this;
  Log::i(TAG, "StatePlazaNativeBridge ()");
  VelmorBridge::RegisterModule(MODULE, Ref<StatePlazaNativeBridge>(this));
}

void StatePlazaNativeBridge::OnDestroy() {
  VelmorBridge::UnregisterModule(MODULE);
  if (Instance == this) Instance = nullptr;
  Log::i(TAG, "StatePlazaNativeBridge ~");
}

StatePlazaPersp* StatePlazaNativeBridge::Plaza(const char* method) const {
  if (_statePlaza && _statePlaza == StatePlazaPersp::Instance) return _statePlaza.Get();
  Log::i(TAG, "{0}: no plaza is open", method);
  return nullptr;
}

void StatePlazaNativeBridge::SelfRoleIsLoadFinishedAnim(VelmorCallback<bool> callback) {
  const StatePlazaPersp* plaza = Plaza("SelfRoleIsLoadFinishedAnim");
  callback(plaza && plaza->GetSelfRoleIsLoadFinishedAnim());
}

void StatePlazaNativeBridge::RefreshPlayerPosition() {
  Log::i(TAG, "RefreshPlayerPosition");
  if (StatePlazaPersp* plaza = Plaza("RefreshPlayerPosition")) plaza->RefreshPosition();
}

void StatePlazaNativeBridge::SetMotionId(const std::string& motionId, const std::string& oneCharacter) {
  Log::i(TAG, "SetMotionId {0} {1}", motionId, oneCharacter);
  int id = 0;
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
  if (StatePlazaPersp* plaza = Plaza("UpdateStateInfoDeferred")) plaza->UpdatePlayerState(newParams);
}

void StatePlazaNativeBridge::UpdateStateId(const std::string& stateId) {
  Log::i(TAG, "UpdateStateId {0}", stateId);
  if (StatePlazaPersp* plaza = Plaza("UpdateStateId")) plaza->SetSelfStateId(stateId);
}

void StatePlazaNativeBridge::UpdatePlayerState(uint64_t uid) {
  Log::i(TAG, "UpdatePlayerState {0}", uid);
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

void StatePlazaNativeBridge::GetEmojiByte(const std::string& emojiName, std::function<void(GetEmojiResult)> callback) {
  Log::i(TAG, "GetEmoji oneCharacter emoji:{0} module:StatePost native:getEmoji", emojiName);
  NativeBridge::Call(STATE_POST, "getEmoji", emojiName, [emojiName, callback](GetEmojiResult result) {
    Log::i(TAG, "GetEmoji oneCharacter callback emojiName:{0} result:{1} module:StatePost native:getEmoji ", emojiName,
           result.success);
    result.emojiName = emojiName;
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
  NativeBridge::Call("Network", "getAioMsgMedia", Java::Bytes{body}, MEDIA_KIND,
                     [callback](VelmorMediaModel media) { callback(std::move(media)); });
}

void StatePlazaNativeBridge::RadarSearchResult() const {
  NativeBridge::Call(STATE_POST, "plazaRadarLoadAnimOver", ToJson(PlayerModel::UidList));
}

void StatePlazaNativeBridge::RadarResult() const {
  NativeBridge::Call(STATE_POST, "updatePlazaRadarLoad", ToJson(PlayerModel::UidList));
}

void StatePlazaNativeBridge::PlayRadarEffect() const { NativeBridge::Call(STATE_POST, "playRadarBeeAndVibrator", 0); }

void StatePlazaNativeBridge::CallNativeUnreadPlayers() const {
  NativeBridge::Call("Contacts", "setUnreadUids", ToJson(PlayerModel::GetUnreadPlayers(0)));
}

void StatePlazaNativeBridge::OnSetTimeMode(StatePlazaTimeType timeType) const {
  NativeBridge::Call("VelmorTheme", "changeTheme", static_cast<int32_t>(timeType));
}

}  // namespace Kivo
