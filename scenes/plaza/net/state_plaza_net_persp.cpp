/*
 * Fetches the people of the plaza and passes each record to PlayerModel and then to the scene. For
 * friends, the list of uids comes first and their states follow in pages, one on its way at a
 * time, each answer sending the next. Radar mode puts strangers into the same
 * PlayerModel::UidList, so answers test IsRadar again on arrival, and numbers given to pages and
 * searches tell outdated answers from current ones. The page that opens with the user's own record
 * is also written to a cache file on a thread of its own. The mascot's mission is asked for on
 * each enable outside radar mode and again after a failure.
 */
#include "scenes/plaza/net/state_plaza_net_persp.h"

#include "engine/core/device.h"
#include "engine/core/thread.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "kivo/recommend/friend_radar.pb.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "runtime/net/messages.h"
#include "runtime/net/sso_network.h"
#include "scenes/plaza/characters/base_controller.h"
#include "scenes/plaza/mascot/state_plaza_task_manager.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "scenes/plaza/scene/player_model.h"
#include "scenes/plaza/scene/state_plaza_persp.h"
#include "scenes/plaza/state_plaza_print_dot_manager.h"

namespace Kivo {
namespace {

using namespace naxel::kivo::state;
using enum StatePlazaPrintDotType;

constexpr char SORTED_FRIENDS[] = "Gateway.State_QuerySortedAllFriends";
constexpr char FRIEND_STATES[] = "Gateway.State_BatchGetFriendState";
constexpr char READ_STATE[] = "Gateway.State_ReadState";
constexpr char CURRENT_MISSION[] = "Gateway.MissionQuery_GetCurUserMission";
constexpr char RADAR_RECOMMEND[] = "Gateway.FriendRadar_RecommendV3";
constexpr char RADAR_PULL[] = "Gateway.FriendRadar_PullNewUserV3";
constexpr char RADAR_STATES[] = "Gateway.State_BatchGetRecommendState";
constexpr size_t LOG_PIECE_UNITS = 512;

// Does nothing when no timing manager exists. False for isEnd opens a timing point, true closes
// it.
void Dot(StatePlazaPrintDotType type, bool isEnd) {
  if (StatePlazaPrintDotManager* timing = StatePlazaPrintDotManager::Instance()) timing->PrintDot(type, isEnd);
}

// The user's own uid is tested before the identity, so an own record with identity 1 is still
// MyPlayer. Uid 0 is excluded because CreatePlayers may be given 0 as myPlayerID, as
// OnFriendStates does: a record without a uid would then match 0 == 0 and pass for the user.
UserType UserTypeOf(const AvatarState& record, uint64_t myPlayerID) {
  const uint64_t uid = record.profile().uid();
  if (uid != 0 && (uid == myPlayerID || uid == StatePlazaPersp::SelfPlayerID)) return UserType::MyPlayer;
  switch (record.profile().identity()) {
    case 1: return UserType::Npc;
    case 2: return UserType::AIRole;
    default: return UserType::Player;
  }
}

}  // namespace

std::string StatePlazaNetPersp::CachePath() { return Device::Current().dataPath + CACHE_FILE; }

void StatePlazaNetPersp::OnEnable() {
  if (PlayerModel::IsRadar) return;
  // The flag is read and cleared in one step, so one enable loads the list and all states. Later
  // enables ask for the list only, and for a page that is still owed.
  if (std::exchange(_isReqState, false)) {
    RefreshState(nullptr);
  } else {
    RepeatReqPlayerState();
    RefreshPosition(nullptr);
  }
  ReqCurUserMissionInfo();
}

void StatePlazaNetPersp::OnDestroy() {
  // Destroying a std::thread that is still joinable ends the program, so the write is waited for,
  // which also lets it finish.
  if (m_writeStateThread.joinable()) m_writeStateThread.join();
}

void StatePlazaNetPersp::RefreshState(std::function<void(bool)> callback) {
  ReqPlayerUid([this, callback](bool success) {
    if (success) {
      // UidList was filled by the answer that led here, so the states asked for are those of the
      // new list.
      ReqPlayerState(PlayerModel::UidList);
      RefreshScene();
    }
    // CallIfSet lets the callback be empty, as OnEnable passes nullptr.
    CallIfSet(callback, success);
  });
}

// Refreshes who is in the plaza without asking for any states, which is what sets it apart from
// RefreshState.
void StatePlazaNetPersp::RefreshPosition(std::function<void(bool)> callback) {
  ReqPlayerUid([this, callback](bool success) {
    if (success) RefreshScene();
    CallIfSet(callback, success);
  });
}

void StatePlazaNetPersp::RefreshScene() {
  if (statePlazaPersp) statePlazaPersp->OnRefreshPlayer();
}

void StatePlazaNetPersp::ReqPlayerUid(std::function<void(bool)> continuation) {
  Dot(stateplaza_req_avatarId, false);
  Dot(stateplaza_scene_req_and_avatar_total_cost_time, false);
  SSONetwork::SendRequest<QuerySortedAllFriendsRsp>(
      SORTED_FRIENDS, QuerySortedAllFriendsReq(), false, SSONetwork::TIMEOUT_MS,
      Guarded(this, [this, continuation](bool success, int32_t code, const std::string& message,
                                         const QuerySortedAllFriendsRsp& reply) {
        // In radar mode UidList holds strangers, and a late friends' list would overwrite them.
        // The continuation is not run in this case; a failed request goes on to it with false.
        if (success && PlayerModel::IsRadar) return;
        // Without even the user's own id the list is of no use: it counts as a failure.
        if (success && reply.uids().empty()) {
          success = false;
          code = 0;
        }
        if (success) {
          Dot(stateplaza_req_avatarId, true);
          PlayerModel::UidList.assign(reply.uids().begin(), reply.uids().end());
          if (StatePlazaPrintDotManager* timing = StatePlazaPrintDotManager::Instance()) {
            timing->SetTotalAvatarNum(static_cast<int>(PlayerModel::UidList.size()));
          }
          // The first id of the list is taken as the user's own. An empty reply has been turned
          // into a failure above, so front() has an element to return.
          StatePlazaPersp::SelfPlayerID = PlayerModel::UidList.front();
          Preferences::SetString(PLAYER_UID_KEY, ToJson(PlayerModel::UidList));
          Preferences::Save();
        } else {
          Log::i(TAG, "QuerySortedAllFriendsRsp error code:{0} msg:{1}", code, message);
        }
        // The continuation runs as a separate task after this handler has returned. The component
        // can go in between, so it is held as a Ref and tested before the call.
        MainHandler::Post([self = Ref<StatePlazaNetPersp>(this), continuation, success] {
          if (self) continuation(success);
        });
      }));
}

// Cuts the uids into pages and appends them to the queue: the first holds up to FIRST_PAGE ids,
// the others up to PAGE. If these were 10 and 20, 45 ids would give pages of 10, 20 and 15, with
// `i` going 0, 10, 30, 50 and the loop ending past the count.
void StatePlazaNetPersp::ReqPlayerState(const std::vector<uint64_t>& uids) {
  if (PlayerModel::IsRadar || uids.empty()) return;
  // Remembered for the case that the page on its way fails: its answer then sends again at once.
  // Otherwise the pages added here would stay queued until some later request.
  if (getFriendStating) m_askedDuringPage = true;
  const size_t count = uids.size();
  for (size_t i = 0; i < count;) {
    const size_t size = std::min<size_t>(i == 0 ? FIRST_PAGE : PAGE, count - i);
    BatchGetFriendStateReq& page = getFriendStateReqQueue.emplace_back();
    // This request carries uids as decimal text, unlike the radar's request for states, which
    // takes them as numbers.
    for (size_t j = i; j < i + size; ++j) page.add_uids(std::to_string(uids[j]));
    if (i == 0) Dot(stateplaza_req_avatar_data, false);
    i += i == 0 ? FIRST_PAGE : PAGE;
  }
  // With a page on its way nothing is sent here, because the answer to that page takes the next
  // one from the queue.
  if (!getFriendStating) SendNextPage();
}

void StatePlazaNetPersp::RepeatReqPlayerState() {
  // The current request is kept until the last page has been answered successfully. If it is still
  // set while nothing is on its way, that page failed or was given up for radar mode, so it is
  // sent again and its answer carries the queue on.
  if (!getFriendStating && curBatchGetFriendStateReq && curBatchGetFriendStateReq->uids_size() > 0) {
    OnReqPlayerState(*curBatchGetFriendStateReq);
  }
}

void StatePlazaNetPersp::SendNextPage() {
  // A page that failed goes again before those behind it.
  if (m_pageFailed && curBatchGetFriendStateReq) return OnReqPlayerState(*curBatchGetFriendStateReq);
  if (getFriendStateReqQueue.empty()) return;
  // The page leaves the queue but stays in this member while it is on its way, so that a failure
  // can send the same uids again.
  curBatchGetFriendStateReq = std::move(getFriendStateReqQueue.front());
  getFriendStateReqQueue.pop_front();
  OnReqPlayerState(*curBatchGetFriendStateReq);
}

void StatePlazaNetPersp::OnReqPlayerState(const BatchGetFriendStateReq& request) {
  // Both marks of the previous page are cleared here. If m_pageFailed stayed set, SendNextPage
  // would repeat this page even after its success and never reach the queue. If m_askedDuringPage
  // stayed set, each failure would send again at once, without end.
  getFriendStating = true;
  m_pageFailed = false;
  m_askedDuringPage = false;
  // The lambda keeps its own number to compare on arrival. If page 7 is on its way when
  // ReqRadarUid raises the counter to 8, the answer to 7 no longer matches and is dropped, and the
  // next page goes out as 9.
  const uint64_t page = ++m_pageSent;
  SSONetwork::SendRequest<BatchGetFriendStateRsp>(
      FRIEND_STATES, request, false, SSONetwork::TIMEOUT_MS,
      Guarded(this, [this, page](bool success, int32_t code, const std::string& message,
                                 const BatchGetFriendStateRsp& reply) {
        // The answer to a page given up since, as radar mode gives up the page on its way, answers nothing now.
        if (page != m_pageSent) return Log::i(TAG, "BatchGetFriendStateRsp of a page given up: dropped");
        OnFriendStates(success, code, message, reply);
      }));
}

void StatePlazaNetPersp::OnFriendStates(bool success, int code, const std::string& message,
                                        const BatchGetFriendStateRsp& reply) {
  // Nothing is changed in radar mode, getFriendStating included; ReqRadarUid is what clears it.
  if (PlayerModel::IsRadar) return;
  if (!success) {
    Log::i(TAG, "BatchGetFriendStateRsp error code:{0} msg:{1}", code, message);
    // A failure stops the run of pages but keeps the current request and the queue. The page goes
    // again with the next request for states or through RepeatReqPlayerState on the next enable.
    getFriendStating = false;
    m_pageFailed = true;
    // A request for states that came while this page was on its way is the next one: the page goes again with it.
    if (m_askedDuringPage) SendNextPage();
    return;
  }
  Dot(stateplaza_req_avatar_data, true);
  Dot(stateplaza_scene_load_and_req_total_cost_time, true);
  // An empty reply counts as a success: no records are made, but the queue moves on. Only a page
  // whose first record is the user's own goes to the cache, so other pages do not overwrite it.
  if (!reply.states().empty()) {
    // The bytes are taken before the scene sees the records, which it may change.
    if (reply.states(0).uid() == StatePlazaPersp::SelfPlayerID) WriteCache(reply.SerializeAsString());
    CreatePlayers(reply.states(), 0);
  }
  // Cleared only after the records have gone to the scene. If the scene asks for more states
  // meanwhile, ReqPlayerState just queues them and the test below picks them up; cleared earlier,
  // two pages could be on their way at once.
  getFriendStating = false;
  if (getFriendStateReqQueue.empty()) {
    // With no current page left, RepeatReqPlayerState has nothing to send on the next enable, and
    // CurrentPage answers with nothing.
    curBatchGetFriendStateReq.reset();
    if (StatePlazaNativeBridge::Instance) StatePlazaNativeBridge::Instance->CallNativeUnreadPlayers();
  } else {
    SendNextPage();
  }
}

void StatePlazaNetPersp::CreatePlayers(const google::protobuf::RepeatedPtrField<AvatarState>& states,
                                       uint64_t myPlayerID) {
  for (const AvatarState& state : states) UpdatePlayerData(state, UserTypeOf(state, myPlayerID), true);
}

Ref<BaseController> StatePlazaNetPersp::UpdatePlayerData(const AvatarState& state, UserType kind, bool isShow) {
  Log::i(TAG, "UpdatePlayerData {0}", MessageText(state));
  // The reply does not outlive its handler, so the record is copied once, and that one shared copy
  // goes to both the model and the scene. The model comes first, so it has been given the record
  // when the scene starts on it. Without a plaza the model is still updated and null is returned.
  auto record = std::make_shared<AvatarState>(state);
  PlayerModel::UpdatePlayerData(record);
  return statePlazaPersp ? statePlazaPersp->UpdatePlayer(record, kind, isShow) : nullptr;
}

void StatePlazaNetPersp::ReqReadState(const std::string& stateId) {
  ReadStateReq request;
  request.set_state_id(stateId);
  // The answer is only logged. The handler captures nothing, so it needs no guard against this
  // component going first.
  SSONetwork::SendRequest<ReadStateRsp>(
      READ_STATE, request, false, SSONetwork::TIMEOUT_MS,
      [](bool success, int32_t code, const std::string& message, const ReadStateRsp&) {
        if (success) {
          Log::i(TAG, "ReadStateRsp success");
        } else {
          Log::i(TAG, "ReadStateRsp Fail {0} {1}", code, message);
        }
      });
}

void StatePlazaNetPersp::WriteCache(std::string bytes) {
  // Waits for an earlier write, so that two threads never write the file at once. It is also
  // required by the language: assigning to a std::thread that is still joinable ends the program.
  if (m_writeStateThread.joinable()) m_writeStateThread.join();
  // The thread owns its bytes and its path and never touches the component.
  m_writeStateThread = std::thread([bytes = std::move(bytes), path = CachePath(), work = BackgroundWork()] {
    // An exception that leaves a thread's function ends the program, so a failed write has to be
    // caught here.
    try {
      WriteFile(path, bytes);
    } catch (const std::exception&) {
      // The old file stays, whole, and the next visit reads it.
    }
  });
}

// The friend radar

void StatePlazaNetPersp::ReqRadarUid(bool isRefresh, std::function<void(bool)> callback) {
  if (!PlayerModel::IsRadar) return;
  // The page on its way is given up: its answer, whenever it comes, is not taken for a later page's.
  getFriendStating = false;
  ++m_pageSent;
  Log::i(TAG, "ReqRadarUid start isRefresh {0}", isRefresh);
  // Numbers the searches, so that a failure is reported to the host only if no newer search has
  // been started since.
  const uint64_t search = ++m_radarSearchSent;
  naxel::kivo::recommend::RecommendV3Req request;
  request.set_need_refresh(isRefresh);
  SSONetwork::SendRequest<naxel::kivo::recommend::RecommendV3Rsp>(
      RADAR_RECOMMEND, request, false, SSONetwork::TIMEOUT_MS,
      Guarded(this, [this, callback, search](bool success, int32_t code, const std::string& message,
                                             const naxel::kivo::recommend::RecommendV3Rsp& reply) {
        // Runs before all the tests below, so the caller hears of each answer, even one that comes
        // after radar mode has ended.
        CallIfSet(callback, success);
        if (!success) {
          Log::i(TAG, "ReqRadarUid error code:{0} msg:{1}", code, message);
          // Once the mode has ended nobody waits for the search, and the list is the friends'; once a newer search is
          // on its way, the host waits for that one.
          if (!PlayerModel::IsRadar || search != m_radarSearchSent) return;
          // Only for this code is the server's own message shown to the user; other failures go to
          // the log alone.
          if (code == RADAR_BUSY_CODE) NativeUI::ShowToast(message);
          // A failed search is reported as finished too, otherwise the host would go on waiting
          // for it.
          if (StatePlazaNativeBridge::Instance) StatePlazaNativeBridge::Instance->RadarSearchResult();
          return;
        }
        if (!PlayerModel::IsRadar) return;
        // Both lists are emptied and filled together, so that TypeList[i] is the source of
        // UidList[i]. ReqReplaceRadarUid relies on this pairing by index.
        PlayerModel::UidList.clear();
        PlayerModel::TypeList.clear();
        for (const auto& user : reply.users()) {
          PlayerModel::UidList.push_back(user.uid());
          PlayerModel::TypeList.push_back(user.source());
        }
        ReqRadarState(PlayerModel::UidList, false);
        // For an empty list ReqRadarState returns without sending anything, so no later answer
        // could end the search. The host is told here instead.
        if (PlayerModel::UidList.empty() && StatePlazaNativeBridge::Instance) {
          StatePlazaNativeBridge::Instance->RadarSearchResult();
        }
      }));
}

void StatePlazaNetPersp::ReqRadarState(const std::vector<uint64_t>& uids, bool isShow) {
  if (!PlayerModel::IsRadar || uids.empty()) return;
  naxel::kivo::state::BatchGetRecommendStateReq request;
  // All uids go in one request; the paging used for friends does not apply here.
  for (const uint64_t uid : uids) request.add_uids(uid);
  ++m_radarStatesPending;
  SSONetwork::SendRequest<naxel::kivo::state::BatchGetRecommendStateRsp>(
      RADAR_STATES, request, false, SSONetwork::TIMEOUT_MS,
      Guarded(this, [this, isShow](bool success, int32_t code, const std::string& message,
                                   const naxel::kivo::state::BatchGetRecommendStateRsp& reply) {
        // Counted down before any return, so a failed answer or one that comes after radar mode
        // has ended does not leave the count too high.
        --m_radarStatesPending;
        if (!PlayerModel::IsRadar) return;
        if (!success) return Log::i(TAG, "ReqRadarState error code:{0} msg:{1}", code, message);
        for (const AvatarState& state : reply.states()) {
          // The list can change while the request is on its way. If 5, 6 and 7 were asked for and
          // 6 has since been replaced by 9, the record of 6 has no index any more and is skipped,
          // so the stranger does not come back.
          if (PlayerModel::IndexOf(state.uid()) < 0) continue;
          if (const Ref<BaseController> player = UpdatePlayerData(state, UserType::Recommend, isShow)) {
            player->SetState(state);
          }
        }
      }));
}

void StatePlazaNetPersp::ReqReplaceRadarUid(uint64_t uid) {
  if (!PlayerModel::IsRadar) return;
  naxel::kivo::recommend::PullNewUserV3Req request;
  request.add_uids(uid);
  SSONetwork::SendRequest<naxel::kivo::recommend::PullNewUserV3Rsp>(
      RADAR_PULL, request, false, SSONetwork::TIMEOUT_MS,
      Guarded(this, [this, uid](bool success, int32_t code, const std::string& message,
                                const naxel::kivo::recommend::PullNewUserV3Rsp& reply) {
        if (!success) return Log::i(TAG, "ReqRadarUid error code:{0} msg:{1}", code, message);
        // Without a new user, or outside radar mode, the list stays as it is and the old stranger
        // keeps the place.
        if (!PlayerModel::IsRadar || reply.new_users().empty()) return;
        // A stranger who has left the list meanwhile has no place for a replacement.
        const int index = PlayerModel::IndexOf(uid);
        if (index < 0) return Log::i(TAG, "ReqReplaceRadarUid {0} is no longer listed", uid);
        const auto& user = reply.new_users(0);
        // The newcomer takes over the same index, so the others keep theirs: 5, 6, 7 with 6
        // replaced by 9 becomes 5, 9, 7. This must come before the request for states, whose
        // answer skips uids that are not listed.
        PlayerModel::UidList[index] = user.uid();
        // The length is tested because ReqPlayerUid fills UidList alone, so the two lists need not
        // be equally long.
        if (index < static_cast<int>(PlayerModel::TypeList.size())) PlayerModel::TypeList[index] = user.source();
        ReqRadarState({user.uid()}, true);
        // Sent after the list has changed, so the host receives the new uid; it does not wait for
        // the newcomer's state.
        if (StatePlazaNativeBridge::Instance) StatePlazaNativeBridge::Instance->RadarResult();
      }));
}

// The mascot's mission

void StatePlazaNetPersp::ReqCurUserMissionInfo() {
  // Passes the mission on to the task manager, or tries again later on failure. Both handlers are
  // guarded here because GetCurUserMissionInfo passes them on without a guard of its own.
  GetCurUserMissionInfo(Guarded(this,
                                [](const naxel::kivo::mission_query_svr::GetCurUserMissionRsp& reply) {
                                  const MissionInfo& mission = reply.mission();
                                  Log::i(TAG, "###ReqCurUserMissionInfo");
                                  // In pieces of whole characters, 512 UTF-16 units at most.
                                  const std::u16string text = ToUtf16(MessageText(mission));
                                  // The view shrinks by the piece actually taken, not by 512. A
                                  // text of 1300 units is logged as 512, 512 and 276; where a
                                  // surrogate pair would straddle the limit, the piece is one unit
                                  // shorter and the pair opens the next. An empty text logs no
                                  // piece.
                                  for (std::u16string_view rest = text; !rest.empty();) {
                                    const std::u16string_view piece = Utf16Prefix(rest, LOG_PIECE_UNITS);
                                    Log::i(TAG, "CurUserMissionInfo:{0}", ToUtf8(piece));
                                    rest.remove_prefix(piece.size());
                                  }
                                  Log::i(TAG, "CurUserMissionInfo bizType {0}",
                                         naxel::kivo::mission_operation_svr::BizType_Name(mission.biz_type()));
                                  // Without a task manager the mission is dropped here, to be
                                  // fetched again on a later enable.
                                  if (StatePlazaTaskManager::Instance) {
                                    StatePlazaTaskManager::Instance->SetMissionInfo(mission.biz_type(), mission);
                                  }
                                }),
                        Guarded(this, [this](int code, const std::string& message) {
                          Log::i(TAG, "GetCurUserMissionInfo Fail {0} {1}", code, message);
                          // Only while enabled: disabling cancels the retry, and the next enable asks anew.
                          if (!IsLive()) return;
                          // Attempts are not counted: as long as the component is live, each
                          // failure sets up the next request. The code and message are captured by
                          // value, because the references given to this handler do not last until
                          // the delayed call.
                          CallAfter(
                              MISSION_RETRY_SECONDS,
                              [this, code, message] {
                                Log::i(TAG, "GetCurUserMissionInfo error code:{0}msg:{1}", code, message);
                                ReqCurUserMissionInfo();
                              },
                              MISSION_RETRY_CALL);
                        }));
}

// Runs one of the two callbacks for each answer, the first on success and the second on failure;
// either may be empty.
void StatePlazaNetPersp::GetCurUserMissionInfo(
    std::function<void(const naxel::kivo::mission_query_svr::GetCurUserMissionRsp&)> successCallback,
    std::function<void(int, const std::string&)> failCallback) {
  naxel::kivo::mission_query_svr::GetCurUserMissionReq request;
  request.set_biz_type(naxel::kivo::mission_operation_svr::BIZ_TYPE_TUVIK_V2);
  Log::i(TAG, "GetCurUserMissionInfo {0}", MessageText(request));
  SSONetwork::SendRequest<naxel::kivo::mission_query_svr::GetCurUserMissionRsp>(
      CURRENT_MISSION, request, false, SSONetwork::TIMEOUT_MS,
      [successCallback, failCallback](bool success, int32_t code, const std::string& message,
                                      const naxel::kivo::mission_query_svr::GetCurUserMissionRsp& reply) {
        if (success) {
          CallIfSet(successCallback, reply);
        } else {
          CallIfSet(failCallback, code, message);
        }
      });
}

std::optional<std::vector<std::string>> StatePlazaNetPersp::CurrentPage() const {
  // Gives the uids of the page that is on its way or still owed after a failure, as a copy the
  // caller may keep. Nothing is returned once the last page has been answered.
  if (!curBatchGetFriendStateReq) return std::nullopt;
  return std::vector<std::string>(curBatchGetFriendStateReq->uids().begin(), curBatchGetFriendStateReq->uids().end());
}

}  // namespace Kivo
