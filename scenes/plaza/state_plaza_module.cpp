/*
 * Passes player and mission updates to whichever object the interface's static Instance holds at
 * that moment, and timing calls to the print-dot manager; nothing is queued here, so an update
 * that finds no receiver is dropped.
 */
#include "scenes/plaza/state_plaza_module.h"

#include "scenes/plaza/state_plaza_print_dot_manager.h"

namespace Kivo {

void StatePlazaModule::UpdatePlayerName(uint64_t uid, const std::string& nickName) {
  if (IPlazaPlayers::Instance) IPlazaPlayers::Instance->UpdatePlayerName(uid, nickName);
}

void StatePlazaModule::UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief& state) {
  if (IPlazaPlayers::Instance) IPlazaPlayers::Instance->UpdatePlayer(uid, state);
}

void StatePlazaModule::UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) {
  if (IPlazaPlayers::Instance) IPlazaPlayers::Instance->UpdatePlayer(uid, avatar);
}

void StatePlazaModule::UpdateSelf() {
  if (IPlazaPlayers::Instance) IPlazaPlayers::Instance->UpdateSelf();
}

void StatePlazaModule::CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent& missionCompleteEvent) {
  if (IPlazaMissions::Instance) IPlazaMissions::Instance->CompleteMission(missionCompleteEvent);
}

// Has to run before SetIsBadData and PrintDot, which look the manager up without creating it and
// do nothing until it exists.
void StatePlazaModule::InitStatePlazaPrintDotManager() { StatePlazaPrintDotManager::Init(); }

void StatePlazaModule::SetIsBadData(bool isBadData) {
  if (auto* timing = StatePlazaPrintDotManager::Instance()) timing->SetIsBadData(isBadData);
}

void StatePlazaModule::PrintDot(StatePlazaPrintDotType dotType, bool isEnd) {
  if (auto* timing = StatePlazaPrintDotManager::Instance()) timing->PrintDot(dotType, isEnd);
}

}  // namespace Kivo
