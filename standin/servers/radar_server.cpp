/*
 * Recommends strangers from a fixed pool and answers with their plaza records. The search and the
 * request for a replacement draw through one shared cursor, so each goes on where the other
 * stopped, unless a new search sets it back. Records are built afresh for each request, with the
 * avatar taken from the avatar service.
 */
#include "standin/servers/radar_server.h"

#include "engine/core/time.h"
#include "kivo/recommend/friend_radar.pb.h"
#include "kivo/state/state.pb.h"
#include "standin/servers/avatar_server.h"

namespace Standin {
namespace {

using namespace naxel::kivo::recommend;
using naxel::kivo::state::AvatarState;

struct Stranger {
  uint64_t uid;
  const char* nickname;
  const char* text;
  uint32_t motion;
  RadarUser::Source source = RadarUser::RADAR;
};

const std::vector<Stranger>& Pool() {
  static const std::vector<Stranger> strangers = {
      {50001, "夏天的风", "想找人一起看展", 100046},
      {50002, "小助手阿星", "有什么想聊的吗？", 100001, RadarUser::AI_CHAT},
      {50003, "Momo", "刚学会做蛋糕", 100040},
      {50004, "远山", "周末去露营", 100059},
      {50005, "Yuki", "今天穿了新裙子", 100031},
  };
  return strangers;
}

}  // namespace

// Taken from the pool, so that the ids keep its order and a new stranger needs only one entry.
const std::vector<uint64_t>& RadarServer::Strangers() {
  static const std::vector<uint64_t> uids = [] {
    std::vector<uint64_t> all;
    for (const Stranger& stranger : Pool()) all.push_back(stranger.uid);
    return all;
  }();
  return uids;
}

RadarServer::RadarServer(Gateway& gateway, AvatarServer& avatars) : m_avatars(avatars) {
  const auto take = [this](RadarUser& user) {
    // Wraps round the pool of five: a new search gives 50001 to 50003, and a refresh right after
    // it 50004, 50005 and 50001.
    const Stranger& stranger = Pool()[m_next++ % Pool().size()];
    user.set_uid(stranger.uid);
    user.set_source(stranger.source);
  };
  gateway.On<RecommendV3Req>("Gateway.FriendRadar_RecommendV3", [this, take](const RecommendV3Req& request) {
    // A new search starts from the first; a refresh goes on from where the last stopped.
    if (!request.need_refresh()) m_next = 0;
    RecommendV3Rsp reply;
    for (int i = 0; i < BATCH; ++i) take(*reply.add_users());
    return reply;
  });
  gateway.On<PullNewUserV3Req>("Gateway.FriendRadar_PullNewUserV3", [take](const PullNewUserV3Req&) {
    PullNewUserV3Rsp reply;
    take(*reply.add_new_users());
    return reply;
  });
  gateway.On<naxel::kivo::state::BatchGetRecommendStateReq>(
      "Gateway.State_BatchGetRecommendState", [this](const naxel::kivo::state::BatchGetRecommendStateReq& request) {
        naxel::kivo::state::BatchGetRecommendStateRsp reply;
        for (const uint64_t uid : request.uids()) {
          const auto stranger = std::ranges::find(Pool(), uid, &Stranger::uid);
          // A uid from outside the pool is left out, so the reply can be shorter than the request.
          if (stranger == Pool().end()) continue;
          AvatarState& record = *reply.add_states();
          record.set_uid(uid);
          record.mutable_profile()->set_uid(uid);
          record.mutable_profile()->set_nickname(stranger->nickname);
          record.mutable_state_info()->set_state_id("r" + std::to_string(uid));
          record.mutable_state_info()->set_content(stranger->text);
          record.mutable_state_info()->set_state_motion_id(stranger->motion);
          // In seconds: ten minutes before the request, however long the program has run.
          record.mutable_state_info()->set_published_at(Velmor::WallClock::NowMs() / 1000 - 600);
          *record.mutable_avatar() = m_avatars.AvatarOf(uid);
        }
        return reply;
      });
}

}  // namespace Standin
