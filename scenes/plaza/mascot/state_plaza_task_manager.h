// The missions of the plaza's mascot: the current mission of the mascot series (business type 1), by template id, and
// the one record of its second series (type 3). The current-mission reply and the mission-complete pushes fill it;
// the mascot reads it. It lives with the plaza scene, on the orchestrator's node, and starts empty at every visit.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/newest.h"
#include "kivo/mission_query_svr/mission_query.pb.h"
#include "scenes/plaza/state_plaza_module.h"

namespace Kivo {

using naxel::kivo::mission_query_svr::MissionInfo;

class StatePlazaTaskManager : public Component, public IPlazaMissions {
public:
  static constexpr char TAG[] = "StatePlazaTaskManager";
  static constexpr int TUVIK = 1;
  static constexpr int TUVIK_V2 = 3;

  static inline Newest<StatePlazaTaskManager> Instance;

  /// Type 3 replaces the record; type 1 keeps a record already stored under the template id, and makes that id the
  /// current one. Other types are not kept. The mascot is refreshed either way.
  void SetMissionInfo(int bizType, const MissionInfo& newMissionInfo);
  void RefreshMissionInfo(int bizType);
  /// Marks a stored type-1 mission done, or stores the pushed one; a type-3 one replaces the record.
  void CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent& event) override;
  /// The current mission of the type, or none.
  const MissionInfo* GetMissionInfo(int bizType) const;
  uint64_t GetMissionID(int bizType) const;
  void SetMissionID(int bizType, uint64_t id);

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  std::map<int, std::map<uint64_t, MissionInfo>> _bizTypeDic;
  std::map<int, uint64_t> _missionIdDic;
  std::optional<MissionInfo> m_tuvikV2MissionInfo;
};

}  // namespace Kivo
