// The plaza's only client of the servers: the sorted friend list (the user first), and the friends' records in
// pages of 7, then 100, one page in flight at a time, each handed to the scene. It keeps what lets the next visit
// start before the servers answer: the stored list "player_uid" (a JSON array of the sorted ids) and the file
// "/state" in the data folder (the bytes of the first page's reply, as the server sent them).
//
// A failed page stays the current one and goes again, ahead of the queue, with the next request for states (one that
// came while it was on its way included) or the next enable; an empty one counts as answered. An answer is taken only
// for the page that it answers: radar mode gives up the page on its way. The cache file is written by a thread of its
// own, one at a time, under a temporary name; the component's end waits for it. Main thread otherwise.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/newest.h"
#include "kivo/mission_query_svr/mission_query.pb.h"
#include "kivo/state/state.pb.h"
#include "scenes/plaza/characters/plaza_types.h"

namespace Kivo {

class BaseController;
class StatePlazaPersp;

class StatePlazaNetPersp : public Component {
public:
  static constexpr char TAG[] = "StatePlazaNet LOG";
  static constexpr char PLAYER_UID_KEY[] = "player_uid";
  static constexpr char CACHE_FILE[] = "/state";
  static constexpr int FIRST_PAGE = 7;
  static constexpr int PAGE = 100;

  static inline Newest<StatePlazaNetPersp> Instance;

  Ref<StatePlazaPersp> statePlazaPersp;

  /// The path of the cache file.
  static std::string CachePath();

  /// The sorted list, then the states of all, then the slots.
  void RefreshState(std::function<void(bool)> callback);
  /// The sorted list, then the slots.
  void RefreshPosition(std::function<void(bool)> callback);
  void ReqPlayerState(const std::vector<uint64_t>& uids);
  void RepeatReqPlayerState();
  /// Hands records to the scene. A record is the user's own only by a profile uid that is not 0 and is theirs.
  void CreatePlayers(const google::protobuf::RepeatedPtrField<naxel::kivo::state::AvatarState>& states,
                     uint64_t myPlayerID);
  void ReqReadState(const std::string& stateId);

  // The mascot's mission.
  static constexpr char MISSION_RETRY_CALL[] = "ReqCurUserMissionInfo";
  static constexpr float MISSION_RETRY_SECONDS = 1;
  /// Asks for the current mission, and stores it; asks again a second after a failure, while enabled.
  void ReqCurUserMissionInfo();
  /// Exactly one of the two is called, on the main thread. Bind them to their owner.
  static void GetCurUserMissionInfo(
      std::function<void(const naxel::kivo::mission_query_svr::GetCurUserMissionRsp&)> successCallback,
      std::function<void(int, const std::string&)> failCallback);

  // The friend radar.
  static constexpr int RADAR_BUSY_CODE = 8900002;
  /// The strangers to show, and then their records; the callback hears first whether the list came.
  void ReqRadarUid(bool isRefresh, std::function<void(bool)> callback);
  void ReqRadarState(const std::vector<uint64_t>& uids, bool isShow);
  /// A new stranger in place of one the user has blocked.
  void ReqReplaceRadarUid(uint64_t uid);
  /// Records of strangers have been asked for and have not come.
  bool IsRadarStatePending() const { return m_radarStatesPending > 0; }

  /// Writes the cache file on a thread of its own, once the writer before has ended.
  void WriteCache(std::string bytes);

  /// The uids of the page in flight or failed, if any; for tests.
  std::optional<std::vector<std::string>> CurrentPage() const;

protected:
  void OnCreate() override { Instance.Add(this); }
  void OnEnable() override;
  void OnDisable() override { CancelCalls(MISSION_RETRY_CALL); }
  void OnDestroy() override;

private:
  void ReqPlayerUid(std::function<void(bool)> continuation);
  void SendNextPage();
  void OnReqPlayerState(const naxel::kivo::state::BatchGetFriendStateReq& request);
  void OnFriendStates(bool success, int code, const std::string& message,
                      const naxel::kivo::state::BatchGetFriendStateRsp& reply);
  void RefreshScene();
  /// Logs a record, keeps it in the plaza's model and hands it to the scene, whose character for it comes back.
  Ref<BaseController> UpdatePlayerData(const naxel::kivo::state::AvatarState& state, UserType kind, bool isShow);

  bool _isReqState = true;
  std::deque<naxel::kivo::state::BatchGetFriendStateReq> getFriendStateReqQueue;
  std::optional<naxel::kivo::state::BatchGetFriendStateReq> curBatchGetFriendStateReq;
  bool getFriendStating = false;
  /// The current page failed, and goes again before the queue.
  bool m_pageFailed = false;
  /// States were asked for while the current page was on its way.
  bool m_askedDuringPage = false;
  /// The number of pages sent or given up: an answer is the current page's only while it is that page's number.
  uint64_t m_pageSent = 0;
  /// The number of radar searches sent: a failure is told to the host only while it is the newest one's.
  uint64_t m_radarSearchSent = 0;
  std::thread m_writeStateThread;
  int m_radarStatesPending = 0;
};

}  // namespace Kivo
