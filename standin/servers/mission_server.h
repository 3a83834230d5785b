// The mission service of the plaza's mascot: the user's current mission of each series, from a small catalogue, and
// the push that a completed mission makes. Series 3 (the mascot's second) opens with a mission that links to a page;
// series 1 holds missions whose "taskType" is an action on the plaza.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kivo/mission_query_svr/mission_query.pb.h"
#include "standin/servers/gateway.h"

namespace Standin {

class MissionServer {
public:
  using MissionInfo = naxel::kivo::mission_query_svr::MissionInfo;

  explicit MissionServer(Gateway& gateway, const uint64_t& user);
  MissionServer(const MissionServer&) = delete;

  /// The missions that there are, by template id.
  static const std::map<uint64_t, MissionInfo>& Catalogue();

  /// Marks the mission done for the logged-in user and returns the body of the push (type 3842, subtype 5) that
  /// says so. Throws std::invalid_argument for a mission that is not in the catalogue.
  std::string Complete(uint64_t templateId);

private:
  const uint64_t& m_user;
  /// The current mission of each series, for each user.
  std::map<std::pair<uint64_t, int>, MissionInfo> m_current;
};

}  // namespace Standin
