#include "scenes/plaza/net/state_plaza_player_prefs.h"

#include "engine/io/preferences.h"

namespace Kivo {

bool StatePlazaPlayerPrefs::CheckIsFirstLoadAvatarPrinter() { return Preferences::GetInt(FIRST_LOAD_AVATAR, 1) == 1; }

void StatePlazaPlayerPrefs::SetIsFirstLoadAvatarPrinter() {
  if (Preferences::GetInt(FIRST_LOAD_AVATAR, 1) != 1) return;
  Preferences::SetInt(FIRST_LOAD_AVATAR, 2);
  Preferences::Save();
}

}  // namespace Kivo
