/*
 * Stores mission records as they arrive and lends out pointers to the current ones.
 * CompleteMission updates the stores and then goes through SetMissionInfo, which ends in
 * RefreshMissionInfo, where the plaza is told to update its mascot. A type-1 lookup takes two
 * steps, from the current id in _missionIdDic to the record in _bizTypeDic.
 */
#include "scenes/plaza/mascot/state_plaza_task_manager.h"

#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/log/log.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {

void StatePlazaTaskManager::OnCreate() {
  Instance.Add(this);
  IPlazaMissions::Instance.Add(this);
}

void StatePlazaTaskManager::OnDestroy() {}

void StatePlazaTaskManager::SetMissionInfo(int bizType, const MissionInfo& newMissionInfo) {
  if (bizType == TUVIK_V2) {
    m_tuvikV2MissionInfo = newMissionInfo;
  } else if (bizType == TUVIK) {
    // A stored record wins over the new one, so a completed mark survives a later reply with the
    // same template id.
    _bizTypeDic[TUVIK].try_emplace(newMissionInfo.template_id(), newMissionInfo);
    _missionIdDic[TUVIK] = newMissionInfo.template_id();
  }
  RefreshMissionInfo(bizType);
}

void StatePlazaTaskManager::RefreshMissionInfo(int bizType) {
  if (bizType != TUVIK && bizType != TUVIK_V2) return;
  // Without a plaza the record is still kept; only the refresh is skipped.
  if (StatePlazaPersp::Instance) StatePlazaPersp::Instance->UpdateNpc(true);
}

void StatePlazaTaskManager::CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent& event) {
  const int bizType = event.biz_type();
  Log::i(TAG, "CompleteMission {0} {1}", bizType, event.mission().template_id());
  if (bizType == TUVIK_V2) {
    m_tuvikV2MissionInfo = event.mission();
  } else if (bizType == TUVIK) {
    std::map<uint64_t, MissionInfo>& missions = _bizTypeDic[TUVIK];
    if (const auto stored = missions.find(event.mission().template_id()); stored != missions.end()) {
      stored->second.set_completed(true);
    } else {
      missions.emplace(event.mission().template_id(), event.mission());
    }
    // Finishing a type-1 mission drops the type-3 record, which stays empty until a new one
    // arrives.
    m_tuvikV2MissionInfo.reset();
  }
  // For type 1 the record is already stored, so this only makes its id current and refreshes the
  // mascot.
  SetMissionInfo(bizType, event.mission());
}

const MissionInfo* StatePlazaTaskManager::GetMissionInfo(int bizType) const {
  if (bizType == TUVIK_V2) return m_tuvikV2MissionInfo ? &*m_tuvikV2MissionInfo : nullptr;
  if (bizType != TUVIK) return nullptr;
  const auto missions = _bizTypeDic.find(TUVIK);
  const auto current = _missionIdDic.find(TUVIK);
  if (missions == _bizTypeDic.end() || current == _missionIdDic.end()) return nullptr;
  // SetMissionID can set an id that has no record, which gives null here.
  const auto found = missions->second.find(current->second);
  return found == missions->second.end() ? nullptr : &found->second;
}

uint64_t StatePlazaTaskManager::GetMissionID(int bizType) const {
  const auto found = _missionIdDic.find(bizType);
  return found == _missionIdDic.end() ? 0 : found->second;
}

void StatePlazaTaskManager::SetMissionID(int bizType, uint64_t id) { _missionIdDic[bizType] = id; }

}  // namespace Kivo
