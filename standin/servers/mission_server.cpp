/*
 * Answers which mission the user has now in a series, and completes missions on request. A
 * completion stores a finished copy under the user and the series, where the query finds it from
 * then on, and returns the serialized event. Sending that event is left to the caller.
 */
#include "standin/servers/mission_server.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "kivo/msg_proto/s2c_msg.pb.h"

namespace Standin {
namespace {

using namespace naxel::kivo::mission_query_svr;
using naxel::kivo::mission_operation_svr::BizType;

MissionInfo Mission(uint64_t id, BizType series, const char* title, const char* desc,
                    std::map<std::string, std::string> extras, const char* link = "") {
  MissionInfo mission;
  mission.set_template_id(id);
  mission.set_mission_id(id);
  mission.set_biz_type(series);
  mission.set_title(title);
  mission.set_desc(desc);
  mission.set_status(UN_COMPLETED);
  mission.set_schema(link);
  for (auto& [key, value] : extras) (*mission.mutable_ext_info())[key] = value;
  return mission;
}

}  // namespace

const std::map<uint64_t, MissionInfo>& MissionServer::Catalogue() {
  using enum BizType;
  // Built once, on first use, and shared by every server, so its entries stay uncompleted whatever
  // a user does.
  static const std::map<uint64_t, MissionInfo> missions = {
      {7001, Mission(7001, BIZ_TYPE_TUVIK, "发一条状态", "今天摆个新动作，发一条状态给好友看看吧！",
                     {{"taskType", "3"}, {"motionIdMale", "100046"}, {"motionIdFemale", "100031"}})},
      {7002, Mission(7002, BIZ_TYPE_TUVIK, "邀请好友", "邀请一位好友来广场玩", {{"taskType", "1"}})},
      {7101, Mission(7101, BIZ_TYPE_TUVIK_V2, "来看看广场的新玩法吧！", "", {}, "kivo://plaza/mission/7101")},
  };
  return missions;
}

MissionServer::MissionServer(Gateway& gateway, const uint64_t& user) : m_user(user) {
  gateway.On<GetCurUserMissionReq>("Gateway.MissionQuery_GetCurUserMission",
                                   [this](const GetCurUserMissionReq& request) {
                                     GetCurUserMissionRsp reply;
                                     // The user is read through a reference at each request, so
                                     // when it changes, the next query looks up the new user's
                                     // missions.
                                     const auto current = m_current.find({m_user, request.biz_type()});
                                     // Before any completion, the V2 series falls back to mission
                                     // 7101, and for any other series the reply carries no mission
                                     // at all.
                                     if (current != m_current.end()) {
                                       *reply.mutable_mission() = current->second;
                                     } else if (request.biz_type() == BizType::BIZ_TYPE_TUVIK_V2) {
                                       *reply.mutable_mission() = Catalogue().at(7101);
                                     }
                                     return reply;
                                   });
}

std::string MissionServer::Complete(uint64_t templateId) {
  const auto found = Catalogue().find(templateId);
  if (found == Catalogue().end()) throw std::invalid_argument("there is no mission " + std::to_string(templateId));
  // A copy, since the catalogue's entry must stay as it is for other users.
  MissionInfo done = found->second;
  done.set_completed(true);
  done.set_status(COMPLETED);
  // One mission is kept per series: 7001 and 7002 share one, so completing 7001 and then 7002
  // leaves only 7002 to be found.
  m_current[{m_user, done.biz_type()}] = done;

  naxel::kivo::msg_proto::MissionCompleteEvent event;
  event.set_biz_type(done.biz_type());
  event.set_uid(m_user);
  // The clock gives milliseconds and the event takes whole seconds, so the rest is cut off.
  event.set_complete_at(static_cast<uint64_t>(Velmor::WallClock::NowMs() / 1000));
  *event.mutable_mission() = done;
  return event.SerializeAsString();
}

}  // namespace Standin
