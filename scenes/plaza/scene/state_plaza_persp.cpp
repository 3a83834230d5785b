/*
 * Runs the plaza while it is open: it makes characters for listed users that have a slot, and
 * brings list changes, pushes and the host's posts to them. Records come from the net bridge, the
 * cache or a push, are kept in PlayerModel, and reach a character through the queue of
 * statePlazaLoad. UidList decides who stands on which slot, so the list and the slot table must be
 * filled before characters are made. A list change during a close-up waits until the others are
 * shown again. A named timer asks for fresh states, and time spent away is taken off it.
 */
#include "scenes/plaza/scene/state_plaza_persp.h"

#include <algorithm>
#include <charconv>

#include "avatar/model/grole_manager.h"
#include "engine/core/engine_log.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "kivo/plaza/RolePos.pb.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/bridge/account.h"
#include "runtime/log/log.h"
#include "runtime/net/messages.h"
#include "runtime/util/file_helper.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/focus/getting_render_data.h"
#include "scenes/plaza/look/gradient_backgournd_persp.h"
#include "scenes/plaza/look/map_controller.h"
#include "scenes/plaza/look/state_plaza_map_block.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "scenes/plaza/mascot/ai_role_controller.h"
#include "scenes/plaza/mascot/npc_controller.h"
#include "scenes/plaza/mascot/state_plaza_task_manager.h"
#include "scenes/plaza/net/state_plaza_load_persp.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "scenes/plaza/net/state_plaza_net_persp.h"
#include "scenes/plaza/radar/state_plaza_radar_manager.h"
#include "scenes/plaza/state_plaza_print_dot_manager.h"

namespace Kivo {
namespace {

constexpr char ROLE_LAYER[] = "RoleLayer";

/// The three copies of a character's record: what the server sent, what it shows, and the model's.
std::vector<AvatarState*> OwnRecords(const BaseController& player) {
  std::vector<AvatarState*> records;
  // Copies that do not exist yet are left out, so the result can be empty. The pointers are
  // borrowed from the character and the model, and are meant for use at once, not for keeping.
  for (AvatarState* record : {player.serverStateData.get(), player.stateData.get()}) {
    if (record) records.push_back(record);
  }
  if (PlayerData* data = PlayerModel::Find(player.GetUserId()); data && data->playerState) {
    records.push_back(data->playerState.get());
  }
  return records;
}

}  // namespace

// Scene start

void StatePlazaPersp::OnCreate() {
  // The camera's own hooks may not have run yet.
  m_camera = sceneCamera ? sceneCamera : Camera::Main();
  Instance.Add(this);
  IPlazaPlayers::Instance.Add(this);
  // HideOthers shifts 1u by this number, and a shift by a negative count is undefined, so a
  // negative result of the search becomes 0.
  roleLayer = std::max(Layers::Find(ROLE_LAYER), 0);
  m_nativeBridge = GetNode().AddComponent<StatePlazaNativeBridge>();
  m_nativeBridge->_statePlaza = this;
  PlayerModel::ReqAnimationSize();
  GetNode().AddComponent<StatePlazaTaskManager>();
  if (m_statePlazaRadarManager) m_statePlazaRadarManager->Init(this);
  if (statePlazaLoad) statePlazaLoad->_statePlaza = this;
  if (netBridge) netBridge->statePlazaPersp = this;
  if (inviteButton) inviteButton->onClick.Add(this, [this] { InviteNewFriends(); });
  if (changeClothesButton) changeClothesButton->onClick.Add(this, [this] { ChangeClothes(); });
  // The slots must be known before LoadCache at the end of this method: UpdatePlayer makes no
  // character for a user whose index has no slot. A list that is already filled is kept.
  if (m_playerPositionList.empty()) ReadSlots();
  m_parkObstacles = PlazaBlockObstacles();
  m_renderData = std::make_shared<GettingRenderData>();
  Graphics::AddFeature(m_renderData);
  UpdateLoading();
  LoadCache();
}

void StatePlazaPersp::ReadSlots() {
  com::kivo::protobuf::RolePosInfo slots;
  if (!slots.ParseFromString(positionTextAsset)) {
    Log::e(TAG, "the slot asset does not parse");
    return;
  }
  // The shorter of the two arrays decides, so an x without its partner makes no slot. The asset's
  // second coordinate becomes z, as the plaza's ground is flat: (3, 5) stands at (3, 0, 5).
  const int count = std::min(slots.posx_size(), slots.posy_size());
  for (int i = 0; i < count; ++i) m_playerPositionList.emplace_back(slots.posx(i), 0, slots.posy(i));
}

// Shows the last visit's plaza before the network answers. The ways out differ: a plain return
// leaves the file for the account that it belongs to, while an exception ends in the handler that
// deletes it as unusable.
void StatePlazaPersp::LoadCache() {
  const std::string stored = Preferences::GetString(StatePlazaNetPersp::PLAYER_UID_KEY);
  if (stored.empty()) return;
  const std::string path = StatePlazaNetPersp::CachePath();
  try {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw Error("there is no cache file");
    const auto uids = FromJson<std::vector<uint64_t>>(stored);
    // Another account's plaza is not shown, nor deleted: it is that account's for its next visit.
    if (uids.empty()) throw Error("the stored list is empty");
    if (std::to_string(uids.front()) != Account::CurrentUin()) {
      Log::i(TAG, "the cache is another account's");
      return;
    }
    naxel::kivo::state::BatchGetFriendStateRsp cache;
    ParseMessage(*bytes, cache);
    // The list is stored with every sorted reply, the file only with a first page: a file that does not begin with the
    // list's first id is another account's, left from before this account's first page came back.
    if (cache.states().empty() || cache.states(0).uid() != uids.front()) {
      Log::i(TAG, "the cache is not of the stored list's account");
      return;
    }
    // UpdatePlayer looks up a user's slot in this list, so it has to be in place before characters
    // are made from the cache.
    PlayerModel::UidList = uids;
    if (netBridge) netBridge->CreatePlayers(cache.states(), uids.front());
  } catch (const std::exception& error) {
    Log::i(TAG, "LoadCache failed: {0}", error.what());
    // Deleting can fail too; the failure is caught here so that OnCreate still completes and the
    // plaza opens empty.
    try {
      FileHelper::DeleteFile(path);
    } catch (const std::exception& deletion) {
      Log::i(TAG, "LoadCache cannot delete the cache: {0}", deletion.what());
    }
  }
}

void StatePlazaPersp::OnEnable() {
  // A post page asked for while the plaza was inactive is opened first. It raises m_isFocusing,
  // and the check below then does not send the host back from the page just opened.
  if (std::exchange(m_isGoPostStateNoActive, false)) {
    GoPostState(std::nullopt, false, std::exchange(m_postStateRecommendedMotionId, ""));
  }
  ComeBack();
  if (!m_isFocusing) {
    Log::i(TAG, "### this._curPlayer == null");
    PressBack();
  }
}

void StatePlazaPersp::OnStart() {
  if (gestureRecognizerPersp) {
    gestureRecognizerPersp->OnCameraMoving.Add(this, [this] { OnCameraChange(); });
    gestureRecognizerPersp->OnCameraMoveEnd.Add(this, [this] { OnCameraMoveEnd(); });
    gestureRecognizerPersp->OnCameraZooming.Add(this, [this] { OrthoStateTextSize(); });
    gestureRecognizerPersp->OnFocusEvent.Add(this,
                                             [this](const Ref<Node>& obj, FocusState state) { OnFocus(obj, state); });
  }
  if (const auto phases = GradientBackgourndPersp::Instance()) {
    phases->OnChangeNightMode.Add(this, [this](StatePlazaTimeType t) { OnSetTimeMode(t); });
  }
  SetCameraBorder(FIRST_BORDER_SIZE);
  if (const auto settings = StatePlazaSceneSettings::Instance()) settings->BlendPostProcessing(0);
  if (mapController) mapController->Initialize(m_camera, mapArea, mapArea, true);
  CallAfter(FIRST_VIEW_UPDATE_DELAY, [this] { UpdateViewPlayers(); });
  BeginCountdown();
  // A change of the user's own avatar comes in through this event. The role manager's cached
  // avatar is copied into the model's record, and that record is queued; without a record or a
  // cached avatar the event has no effect. The returned token is kept for OnDestroy.
  m_selfChangeListener = GRoleManager::Instance().GetEventCaller().AddEvent(
      GRoleEvent::AVATAR_SELF_CHANGE, Guarded(this, [this](const std::any&) {
        Log::i(TAG, "AVATAR_SELF_CHANGE Event Callback");
        PlayerData* own = PlayerModel::Find(SelfPlayerID);
        const auto cache = GRoleManager::Instance().GetSelfCache();
        if (!own || !own->playerState || !cache) return;
        *own->playerState->mutable_avatar() = cache->avatar();
        if (statePlazaLoad) statePlazaLoad->Add(own->playerState, true);
      }));
}

// The radar manager is not passed the phase, so m_statePlazaTimeType is set before it is told.
// Characters get the phase directly.
void StatePlazaPersp::OnSetTimeMode(StatePlazaTimeType t) {
  for (const auto& [uid, player] : m_playerDict) {
    if (player) player->SetDarkMode(t);
  }
  m_statePlazaTimeType = t;
  if (m_statePlazaRadarManager) m_statePlazaRadarManager->SetStatePlazaTimeType();
  if (m_nativeBridge) m_nativeBridge->OnSetTimeMode(t);
  if (const auto settings = StatePlazaSceneSettings::Instance()) settings->SetDOFMode(t == StatePlazaTimeType::Evening);
}

void StatePlazaPersp::OnFrame() {
  if (Input::WasPressed(Key::Space)) LocatePlayer(0);
}

void StatePlazaPersp::OnPause(bool paused) { paused ? GoAway() : ComeBack(); }

// The timer is cancelled rather than left to run while the plaza is hidden; ComeBack starts it
// again, less the time away.
void StatePlazaPersp::OnDisable() {
  GoAway();
  CancelCalls(REFRESH_CALL);
}

void StatePlazaPersp::OnDestroy() {
  Log::i(TAG, "StatePlazaPersp OnDestroy");
  if (m_renderData) Graphics::RemoveFeature(m_renderData);
  if (m_nativeBridge) m_nativeBridge->DestroyNow();
  for (const auto& [uid, player] : m_playerDict) {
    if (player) player->DestroyRole();
  }
  try {
    GRoleManager::Instance().GetEventCaller().RemoveEvent(GRoleEvent::AVATAR_SELF_CHANGE, m_selfChangeListener);
  } catch (const std::logic_error&) {
    // The handler is guarded, and does nothing once the plaza is gone.
  }
  // Radar mode ends with the plaza, or the next visit would ask for no friends.
  PlayerModel::IsRadar = false;
  PlayerModel::TypeList.clear();
}

// Characters

Ref<BaseController> StatePlazaPersp::UpdatePlayer(const std::shared_ptr<AvatarState>& state, UserType userType,
                                                  bool isShow) {
  // A user who already has a character gets no second one: the record is only queued for it. Being
  // sent again also lifts a removal mark, so a friend removed and then added back can be focused.
  if (const Ref<BaseController> known = GetPlayerAvatar(state->uid())) {
    known->isDeferredRemove = false;
    if (statePlazaLoad) statePlazaLoad->Add(state, false);
    return known;
  }
  // A user without a slot keeps a record, and gets no character.
  const int index = PlayerModel::IndexOf(state->uid());
  if (index < 0 || index >= static_cast<int>(m_playerPositionList.size())) {
    Log::i(TAG, "UpdatePlayer uid {0} has no slot ({1})", state->uid(), index);
    return nullptr;
  }
  switch (userType) {
    case UserType::Player:
    case UserType::Recommend: return CreatePlayer(state, userType, isShow);
    case UserType::MyPlayer: return CreateMyPlayer(state);
    case UserType::Npc: return npcTemplate ? CreateNpc(state) : nullptr;
    case UserType::AIRole: return aiTemplate ? CreateAIRole(state) : nullptr;
    default: return nullptr;
  }
}

Ref<BaseController> StatePlazaPersp::CreatePlayer(const std::shared_ptr<AvatarState>& state, UserType userType,
                                                  bool isShow) {
  const Ref<BaseController> player = playerTemplate->Instantiate(playerContainer)->GetComponent<BaseController>();
  player->InitPlayer(*state, userType);
  Register(player, state);
  // A new character in radar mode starts switched off and marked to scale in, unless the caller
  // wants it shown at once.
  if (PlayerModel::IsRadar && !isShow) {
    player->isRadarScaleIn = true;
    player->GetNode().SetActive(false);
  }
  return player;
}

Ref<BaseController> StatePlazaPersp::CreateMyPlayer(const std::shared_ptr<AvatarState>& state) {
  const Ref<MyPlayerController> player =
      myPlayerTemplate->Instantiate(playerContainer)->GetComponent<MyPlayerController>();
  player->InitPlayer(*state, UserType::MyPlayer);
  _selfPlayer = player;
  // Taken with exchange, so that only the first character made after a waiting post page takes
  // over its focus.
  if (std::exchange(m_isGoPostStateNonePlayer, false)) {
    // The post page has been waiting for this character, which the focus made hidden as it came.
    SetFocus(*player);
    player->isHideInfo = true;
    if (gestureRecognizerPersp) gestureRecognizerPersp->SetReadyBeforFocusPlayerController(player);
  }
  // A motion chosen before this character existed was kept by SetSelfMotionId. It is handed over
  // before Register queues the record.
  if (m_selfMotionId > 0) player->SetSelfMotionId(m_selfMotionId, m_oneCharacter);
  // The listeners stand before Register puts the record in the load queue, so a finish of the
  // first load finds them in place. The spinner and OnSelfRoleFinish depend on these events.
  m_selfListeners = {
      player->OnGRoleFinish.Add(this, [this](const AvatarState&) { OnSelfRoleFinish(); }),
      player->OnGRoleAvatarFinish.Add(this, [this](const AvatarState&) { OnSelfRoleAvatarFinish(); }),
      player->OnGRoleLoadingAnim.Add(this,
                                     [this](bool isLoading) {
                                       m_selfRoleLoadingAnim = isLoading;
                                       UpdateLoading();
                                     }),
      player->OnGRoleFinishBreak.Add(this,
                                     [this](const AvatarState&) {
                                       m_selfRoleLoadingAnim = false;
                                       UpdateLoading();
                                     }),
  };
  Register(player, state);
  return player;
}

Ref<BaseController> StatePlazaPersp::CreateNpc(const std::shared_ptr<AvatarState>& state) {
  const Ref<NpcController> npc = npcTemplate->Instantiate(npcContainer)->GetComponent<NpcController>();
  npc->InitPlayer(*state, UserType::Npc);
  _npcPlayer = npc;
  // The handler has to remove itself, but its token exists only after Add has returned. The shared
  // holder is captured empty and filled then. UpdateMission thus runs from here for the first
  // finish only.
  auto listener = std::make_shared<ListenerToken>();
  *listener = npc->OnGRoleFinish.Add(this, [npc, listener](const AvatarState&) {
    if (!npc) return;
    npc->OnGRoleFinish.Remove(*listener);
    npc->UpdateMission();
  });
  Register(npc, state);
  return npc;
}

Ref<BaseController> StatePlazaPersp::CreateAIRole(const std::shared_ptr<AvatarState>& state) {
  const Ref<AIRoleController> ai = aiTemplate->Instantiate(aiContainer)->GetComponent<AIRoleController>();
  ai->InitPlayer(*state, UserType::AIRole);
  m_aiRoleDic[state->uid()] = ai;
  Register(ai, state);
  return ai;
}

// Before the character is loaded nothing needs doing, because the handler set up in CreateNpc
// makes the same call when it finishes.
void StatePlazaPersp::UpdateNpc(bool /*isPlayPrint*/) {
  if (_npcPlayer && _npcPlayer->GetLoadType() == LoadType::Loaded) _npcPlayer->UpdateMission();
}

// Adds the character to the dictionary and, only if its uid was new there, to the order list, so
// both hold the same characters; Forget takes it out of both. The new total is reported before the
// record is queued.
void StatePlazaPersp::Register(const Ref<BaseController>& player, const std::shared_ptr<AvatarState>& state) {
  player->GetNode().SetTag(GestureRecognizerPersp::FOCUS_TARGET_TAG);
  if (m_playerDict.try_emplace(state->uid(), player).second) m_playerOrder.push_back(player);
  const int count = static_cast<int>(m_playerDict.size());
  if (statePlazaLoad) statePlazaLoad->SetPlayerNum(count);
  if (StatePlazaPrintDotManager* timing = StatePlazaPrintDotManager::Instance()) timing->SetTotalAvatarNum(count);
  if (statePlazaLoad) statePlazaLoad->Add(state, true);
}

// Takes the character out of the collections that hold it by uid, then destroys its node. The
// model's record is left alone: callers that want it gone erase it themselves.
void StatePlazaPersp::Forget(uint64_t uid) {
  std::erase_if(m_dictMovingPlayers, [uid](const Walker& walker) { return walker.uid == uid; });
  m_aiRoleDic.erase(uid);
  std::erase_if(m_listNewPlayers,
                [uid](const Ref<RoleController>& player) { return !player || player->GetUserId() == uid; });
  const auto found = m_playerDict.find(uid);
  if (found == m_playerDict.end()) return;
  // This has to be a copy: the erase below destroys the dictionary's own reference, and the order
  // list, the own character and the node are still dealt with afterwards.
  const Ref<BaseController> player = found->second;
  m_playerDict.erase(found);
  std::erase_if(m_playerOrder, [&player](const Ref<BaseController>& entry) { return entry == player; });
  if (_selfPlayer && _selfPlayer == player) _selfPlayer = nullptr;
  if (player) player->GetNode().Destroy();
}

Ref<BaseController> StatePlazaPersp::GetPlayerAvatar(uint64_t uid) const {
  const auto found = m_playerDict.find(uid);
  return found == m_playerDict.end() ? nullptr : found->second;
}

// The border never counts more slots than there are: 20 asked for with 12 slots gives 12.
void StatePlazaPersp::SetCameraBorder(int loadPlayerSize) {
  Log::i(TAG, "^^^ SetCameraBorder {0}", loadPlayerSize);
  const int size = std::min(loadPlayerSize, static_cast<int>(m_playerPositionList.size()));
  if (gestureRecognizerPersp) gestureRecognizerPersp->SetPlayerPositionList(m_playerPositionList, size);
}

// The index is recorded even when no slot exists for it, and the character then stays where it is.
// Radar mode spreads the slots by a fifth: (5, 0, 10) becomes (6, 0, 12).
void StatePlazaPersp::MoveToSlot(BaseController& player, int index) {
  player.positionIndex = index;
  if (index < 0 || index >= static_cast<int>(m_playerPositionList.size())) return;
  Vec3 slot = m_playerPositionList[index];
  if (PlayerModel::IsRadar) slot *= 1.2f;
  player.SetPosition(slot);
}

// A refresh can move or destroy characters, the focused one among them, so during a close-up it is
// only noted, and ShowOthers runs it.
void StatePlazaPersp::OnRefreshPlayer() {
  if (m_isFocusing) {
    m_isDeferredRefresh = true;
  } else {
    RefreshPlayer();
  }
}

// Brings the characters into line with UidList in three steps: walkers go back to their places,
// listed characters move to the slot of their index, and those no longer listed go. The last step
// drops their records as well.
void StatePlazaPersp::RefreshPlayer() {
  // Each entry leaves the list before its walker is reset, so the loop ends even when a role is
  // already gone.
  while (!m_dictMovingPlayers.empty()) {
    const Ref<RoleController> walker = m_dictMovingPlayers.back().role;
    m_dictMovingPlayers.pop_back();
    if (walker) walker->ResetPosition();
  }
  for (int i = 0; i < static_cast<int>(PlayerModel::UidList.size()); ++i) {
    const uint64_t uid = PlayerModel::UidList[i];
    PlayerData* data = PlayerModel::Find(uid);
    if (data) data->posIndex = i;
    // Whatever the record says, a character that stands elsewhere moves; one listed past the last slot goes, and its
    // record stays.
    if (const Ref<BaseController> player = GetPlayerAvatar(uid); player && player->positionIndex != i) {
      if (i < static_cast<int>(m_playerPositionList.size())) {
        MoveToSlot(*player, i);
      } else {
        Forget(uid);
      }
    }
  }
  // The uids are collected first because Forget erases from m_playerDict, which would invalidate
  // the iterator of a loop still running over it.
  std::vector<uint64_t> gone;
  for (const auto& [uid, player] : m_playerDict) {
    if (PlayerModel::IndexOf(uid) < 0) gone.push_back(uid);
  }
  for (const uint64_t uid : gone) {
    Forget(uid);
    PlayerModel::PlayerDataDict.erase(uid);
  }
  UpdateViewPlayers();
}

// Radar mode lists strangers rather than the sorted friends, so asking for the friends' order is
// left out there.
void StatePlazaPersp::RefreshPosition() {
  if (!PlayerModel::IsRadar && netBridge) netBridge->RefreshPosition(nullptr);
}

// The order matters: the new sorted list gives the friend a place, and only then is the friend's
// state asked for. If the list fails, nothing is asked and nothing moves.
void StatePlazaPersp::AddPlayer(uint64_t uid) {
  if (PlayerModel::IsRadar || !netBridge) return;
  netBridge->RefreshPosition(Guarded(this, [this, uid](bool success) {
    if (!success) return;
    netBridge->ReqPlayerState({uid});
    OnRefreshPlayer();
  }));
}

// The character stays in view with this mark. It goes when a refresh no longer finds the uid
// listed, or keeps its place if UpdatePlayer gets the user again.
void StatePlazaPersp::RemovePlayer(uint64_t uid) {
  if (const Ref<BaseController> player = GetPlayerAvatar(uid)) player->isDeferredRemove = true;
}

// The character goes at once, without waiting for the server. In radar mode a replacement for the
// uid is then asked for; otherwise the friends' positions are, so that the gap can close.
void StatePlazaPersp::BlockFriend(uint64_t uid) {
  Forget(uid);
  PressBack();
  if (!netBridge) return;
  if (PlayerModel::IsRadar) {
    netBridge->ReqReplaceRadarUid(uid);
  } else {
    netBridge->RefreshPosition(nullptr);
  }
}

void StatePlazaPersp::AddFriendRequest(uint64_t uid) {
  const Ref<BaseController> player = GetPlayerAvatar(uid);
  if (player && player->stateData) player->stateData->set_had_add_friend_request(true);
}

// Takes the character and its record without waiting for a list. UidList is not touched, so the
// others keep their slots until the next refresh.
void StatePlazaPersp::RemovePlayerImmediate(uint64_t uid) {
  Log::i(TAG, "RemovePlayerImmediate {0}", uid);
  Forget(uid);
  PlayerModel::PlayerDataDict.erase(uid);
}

void StatePlazaPersp::UpdatePlayerState(const std::vector<uint64_t>& uids) {
  if (netBridge) netBridge->ReqPlayerState(uids);
}

void StatePlazaPersp::UpdatePlayerState(const AvatarState& state) {
  if (const Ref<BaseController> player = GetPlayerAvatar(state.uid())) player->UpdateState(state, false, false);
}

void StatePlazaPersp::UpdatePlayerState(const StateUpdateParams& params) {
  // The own character, not SelfPlayerID: a cached plaza has one before the sorted list names the user.
  const Ref<BaseController> player = _selfPlayer;
  if (!player) return;
  // A motion id that is not wholly a number drops the whole update, before anything is changed:
  // "35" passes, while "", "-1", "3x" and anything above 4294967295 do not.
  uint32_t motion = 0;
  const auto [end, error] =
      std::from_chars(params.motionId.data(), params.motionId.data() + params.motionId.size(), motion);
  if (error != std::errc() || end != params.motionId.data() + params.motionId.size()) return;

  std::optional<VelmorMediaModel> media;
  // Thumbnails decide whether the post has media: full-size addresses alone do not make any, and
  // the records' old media are then cleared below.
  if (!params.imageThumbUrls.empty() || !params.videoThumb.empty()) {
    media = VelmorMediaModel{params.imageUrls, params.imageThumbUrls, params.videoThumb, params.localVideoUrl,
                             params.senderUid, params.msgId,          params.elementId};
    Log::i(TAG, "^^^ player.Media != null {0}", ToJson(*media));
  } else {
    Log::i(TAG, "^^^ player.Media = null");
  }
  player->isFirstState = false;
  // All three copies, so that a later rebuild does not bring the old state back. Before the load queue has handed the
  // character its record, the model's is the one that waits in the queue: the build shows the post.
  for (AvatarState* record : OwnRecords(*player)) {
    naxel::kivo::state::StateBrief& brief = *record->mutable_state_info();
    brief.set_state_motion_id(motion);
    brief.set_content(params.stateText);
    brief.set_state_motion_name(params.motionName);
    if (!media) brief.clear_media();
  }
  // The host's media belong to the post as it now stands, so the rebuild keeps them; before the queue has handed the
  // record over, the post is the queued record's.
  const PlayerData* queued = player->serverStateData ? nullptr : PlayerModel::Find(player->GetUserId());
  player->SetCurrentMedia(std::move(media), queued ? queued->playerState.get() : nullptr);
  // UpdateState gets a copy, so that it does not read from the very record that it may be
  // replacing.
  if (player->serverStateData) player->UpdateState(AvatarState(*player->serverStateData), true, false);
}

// Works in two phases. Until the own character has finished its first load, the motion is only
// remembered and passed to the character if there is one; after that it is written to the records
// and the character is updated.
void StatePlazaPersp::SetSelfMotionId(int animID, const std::string& oneCharacter) {
  m_oneCharacter = oneCharacter;
  if (!m_selfRoleFinish) {
    m_selfMotionId = animID;
    if (_selfPlayer) _selfPlayer->SetSelfMotionId(animID, oneCharacter);
    return;
  }
  // -1 stands for no motion and must stop here, since the cast below would turn it into
  // 4294967295.
  if (!_selfPlayer || animID == -1 || !_selfPlayer->serverStateData) return;
  // Every copy, so that a later push or rebuild does not bring the old motion back.
  for (AvatarState* record : OwnRecords(*_selfPlayer)) {
    naxel::kivo::state::StateBrief& brief = *record->mutable_state_info();
    brief.set_state_motion_id(static_cast<uint32_t>(animID));
    if (!oneCharacter.empty()) {
      brief.mutable_single_character()->set_is_single_character(true);
      brief.mutable_single_character()->set_text(oneCharacter);
    }
  }
  _selfPlayer->UpdateState(AvatarState(*_selfPlayer->serverStateData), true, false);
}

void StatePlazaPersp::SetSelfStateId(const std::string& stateId) {
  if (!_selfPlayer) return;
  // The id names the post that the host has just shown, so media read for that post stay its own.
  const bool mediaCurrent = _selfPlayer->Media && _selfPlayer->MediaIsCurrent();
  for (AvatarState* record : OwnRecords(*_selfPlayer)) record->mutable_state_info()->set_state_id(stateId);
  if (mediaCurrent) _selfPlayer->SetCurrentMedia(_selfPlayer->Media);
}

void StatePlazaPersp::InviteNewFriends() {
  if (m_nativeBridge) m_nativeBridge->InviteNewFriends();
}

void StatePlazaPersp::ChangeClothes() {
  if (m_nativeBridge) m_nativeBridge->ChangeClothes();
}

// Only tells the native side. It does not end the close-up itself: focus and camera stay as they
// are until OnblurPlayer.
void StatePlazaPersp::PressBack() {
  Log::i(TAG, "### PressBack");
  if (m_nativeBridge) m_nativeBridge->PressBack();
}

void StatePlazaPersp::LocatePlayer(uint64_t playerID) {
  // The user's own character by its kind: SelfPlayerID is 0 until the sorted list has come, and a cached plaza has
  // the character before that.
  const Ref<BaseController> player = playerID == 0 ? Ref<BaseController>(_selfPlayer) : GetPlayerAvatar(playerID);
  Log::i(TAG, "^^^ LocatePlayer {0}", player ? player->GetUserId() : playerID);
  if (player && gestureRecognizerPersp) gestureRecognizerPersp->DoLocalAction(player->originalPosition, false);
}

void StatePlazaPersp::CallNativeUnreadPlayers() const {
  if (m_nativeBridge) m_nativeBridge->CallNativeUnreadPlayers();
}

// Pushes

void StatePlazaPersp::UpdatePlayerName(uint64_t uid, const std::string& nickName) {
  PlayerData* data = PlayerModel::Find(uid);
  if (!GetPlayerAvatar(uid) || !data || !data->playerState) return;
  data->playerState->mutable_profile()->set_note(nickName);
  if (statePlazaLoad) statePlazaLoad->Add(data->playerState, false);
}

// The pushed state is written to the model's record, and that record is queued for the character.
// The unread mark is also set on the character's own copies at once, because the unread list is
// made from the characters and would otherwise miss this friend until the queue gets to the
// record.
void StatePlazaPersp::UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief& state) {
  const Ref<BaseController> player = GetPlayerAvatar(uid);
  PlayerData* data = PlayerModel::Find(uid);
  if (!player || !data || !data->playerState) return;
  Log::i(TAG, "UpdatePlayer StateBrief {0}", MessageText(state));
  // The media belonged to the state that is now being replaced.
  player->Media.reset();
  *data->playerState->mutable_state_info() = state;
  data->playerState->set_had_read_state(false);
  if (statePlazaLoad) statePlazaLoad->Add(data->playerState, false);
  for (AvatarState* record : {player->stateData.get(), player->serverStateData.get()}) {
    if (record) record->set_had_read_state(false);
  }
  CallNativeUnreadPlayers();
}

void StatePlazaPersp::UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) {
  // The user's own avatar comes through AVATAR_SELF_CHANGE instead, and does not count as unread
  // news.
  if (uid == SelfPlayerID) return;
  const Ref<BaseController> player = GetPlayerAvatar(uid);
  PlayerData* data = PlayerModel::Find(uid);
  if (!player || !data || !data->playerState) return;
  // A change of gender asks the server for the whole state again. The comparison must stand before
  // the assignment below, after which both sides would be equal.
  if (data->playerState->avatar().gender() != avatar.gender()) UpdatePlayerState(std::vector<uint64_t>{uid});
  *data->playerState->mutable_avatar() = avatar;
  data->playerState->set_had_read_state(false);
  if (statePlazaLoad) statePlazaLoad->Add(data->playerState, false);
  for (AvatarState* record : {player->stateData.get(), player->serverStateData.get()}) {
    if (record) record->set_had_read_state(false);
  }
  CallNativeUnreadPlayers();
}

void StatePlazaPersp::UpdateSelf() {
  PlayerData* data = PlayerModel::Find(SelfPlayerID);
  if (!GetPlayerAvatar(SelfPlayerID) || !data || !data->playerState) return;
  if (statePlazaLoad) statePlazaLoad->Add(data->playerState, false);
}

// The user's own avatar and the spinner

void StatePlazaPersp::OnSelfRoleFinish() {
  // Later rebuilds finish as well, but only the first is reported to the host. From then on
  // DetailOpenParams fills in the details, and SetSelfMotionId writes to the records.
  if (m_selfRoleFinish) return;
  m_selfRoleFinish = true;
  if (statePlazaLoad) statePlazaLoad->SetIsFirstLoadAvatar();
  if (_selfPlayer && m_nativeBridge) m_nativeBridge->SelfRoleFinish(GetStateDetailOpenParams(*_selfPlayer));
}

void StatePlazaPersp::OnSelfRoleAvatarFinish() {
  m_selfRoleAvatarFinish = true;
  UpdateLoading();
}

void StatePlazaPersp::UpdateLoading() {
  // The spinner shows until the own avatar has come once. After that it returns only while the own
  // character loads a motion and is in focus, so a motion loading in the far view does not block
  // the plaza.
  const bool shown = !m_selfRoleAvatarFinish || (m_selfRoleLoadingAnim && _selfPlayer && _selfPlayer->isFocus);
  if (shown) {
    ShowLoading();
  } else {
    HideLoading();
  }
}

// Gestures are off for as long as the spinner shows, and HideLoading turns them on again. The flag
// lets UpdateLoading call either method repeatedly without effect.
void StatePlazaPersp::ShowLoading() {
  if (m_isLoadingActive) return;
  m_isLoadingActive = true;
  // The spinner turns by itself, from no turn, whenever it is shown.
  if (loadingUI) loadingUI->GetNode().SetLocalEuler(Vec3(0));
  if (loadingBg) loadingBg->GetNode().SetActive(true);
  if (gestureRecognizerPersp) gestureRecognizerPersp->SetEnable(false);
}

void StatePlazaPersp::HideLoading() {
  if (!m_isLoadingActive) return;
  m_isLoadingActive = false;
  if (gestureRecognizerPersp) gestureRecognizerPersp->SetEnable(true);
  if (loadingBg) loadingBg->GetNode().SetActive(false);
}

StateDetailOpenParams StatePlazaPersp::GetStateDetailOpenParams(const BaseController& player) const {
  StateDetailOpenParams params;
  params.stateText = player.GetStateText();
  params.userName = player.GetUserName();
  params.userIcon = player.GetUserIcon();
  params.motionId = std::to_string(player.GetMotionId());
  params.motionName = player.GetMotionName();
  params.likeCount = player.GetLikeCount();
  params.commentCount = player.GetCommentCount();
  params.userId = std::to_string(player.GetUserId());
  params.stateId = player.GetStateId();
  params.userType = static_cast<int32_t>(player.GetUserType());
  // Without media the image, video and message fields keep their defaults.
  if (player.Media) {
    params.stateImageUrls = player.Media->imageUrls;
    params.stateImageThumbUrls = player.Media->imageThumbUrls;
    params.stateVideoThumb = player.Media->videoThumb;
    params.senderUid = player.Media->senderUid;
    params.msgId = player.Media->msgId;
    params.elementId = player.Media->elementId;
    params.localVideoUrl = player.Media->localVideoUrl;
  }
  params.poiName = player.GetPoiName();
  params.friendType = static_cast<int32_t>(player.friendType);
  params.oneCharacter = player.GetOneCharacter();
  return params;
}

// The state refresh

void StatePlazaPersp::BeginCountdown() {
  // Cancelling first keeps a single refresh waiting, however often the countdown is started.
  CancelCalls(REFRESH_CALL);
  CallAfter(static_cast<float>(m_freshStateCountdown), [this] { RefreshStates(); }, REFRESH_CALL);
}

void StatePlazaPersp::RefreshStates() {
  if (netBridge) {
    netBridge->ReqPlayerState(PlayerModel::UidList);
    netBridge->ReqRadarState(PlayerModel::UidList, true);
  }
  // Recount may have shortened the countdown, so the full length is put back before the next round
  // begins. The refresh thus renews itself, with or without a net bridge.
  m_freshStateCountdown = STATE_REFRESH_SECONDS;
  BeginCountdown();
}

void StatePlazaPersp::GoAway() {
  // A pause and a disable can follow each other. Only the first sets the time, or the second would
  // move the start forward and make the absence look shorter.
  if (!std::exchange(m_isAway, true)) m_lastSinceStartupTime = static_cast<float>(Time::RealSinceStart());
}

void StatePlazaPersp::ComeBack() {
  // Coming back without having gone away, as on a first enable, leaves the countdown alone.
  if (std::exchange(m_isAway, false)) Recount();
}

// The cast drops fractions: a countdown of 60 begins again at 20 after 40.7 s away. After 90 s the
// result would be -30; the maximum makes it 0, and the states are asked for without further
// waiting.
void StatePlazaPersp::Recount() {
  const int elapsed = static_cast<int>(Time::RealSinceStart() - m_lastSinceStartupTime);
  Log::i(TAG, "CalcCountdown {0}", elapsed);
  m_freshStateCountdown = std::max(0, m_freshStateCountdown - elapsed);
  BeginCountdown();
}

}  // namespace Kivo
