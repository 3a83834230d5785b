#include "scenes/plaza/net/state_plaza_player_prefs.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "scenes/plaza/mascot/state_plaza_task_manager.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

uint64_t CurrentMission() {
  return StatePlazaTaskManager::Instance ? StatePlazaTaskManager::Instance->GetMissionID(StatePlazaTaskManager::TUVIK)
                                         : 0;
}

/// The low 32 bits, as the store keeps them.
int StoredForm(uint64_t missionId) { return static_cast<int32_t>(static_cast<uint32_t>(missionId)); }

}  // namespace

bool StatePlazaPlayerPrefs::CheckIsFirstLoadAvatarPrinter() { return Preferences::GetInt(FIRST_LOAD_AVATAR, 1) == 1; }

void StatePlazaPlayerPrefs::SetIsFirstLoadAvatarPrinter() {
  if (Preferences::GetInt(FIRST_LOAD_AVATAR, 1) != 1) return;
  Preferences::SetInt(FIRST_LOAD_AVATAR, 2);
  Preferences::Save();
}

std::string StatePlazaPlayerPrefs::UserKey(const char* name) {
  return Format("{0}-{1}", StatePlazaPersp::SelfPlayerID, name);
}

bool StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter() {
  const uint64_t mission = CurrentMission();
  if (mission == 0) return false;
  // The id is compared as it is stored, so that one of 2^31 or more is greeted once a day too.
  return Preferences::GetInt(UserKey(NPC_PRINTER)) != WallClock::LocalNow().day ||
         Preferences::GetInt(UserKey(NPC_PRINTER_ID)) != StoredForm(mission);
}

void StatePlazaPlayerPrefs::SavePlayerPrefsPrinter() {
  Preferences::SetInt(UserKey(NPC_PRINTER), WallClock::LocalNow().day);
  Preferences::SetInt(UserKey(NPC_PRINTER_ID), StoredForm(CurrentMission()));
  Preferences::Save();
}

}  // namespace Kivo
