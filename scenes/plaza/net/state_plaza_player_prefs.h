// The plaza's stored preferences. "FirstLoadAvatar" is 1, or absent, until the user's own avatar has loaded on a
// first visit, and 2 from then on. For each user, "{uid}-NpcPrinter" and "{uid}-NpcPrinterId" keep the day of the
// month and the mission (its low 32 bits) of the mascot's last greeting.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

class StatePlazaPlayerPrefs {
public:
  static constexpr char FIRST_LOAD_AVATAR[] = "FirstLoadAvatar";
  static constexpr char NPC_PRINTER[] = "NpcPrinter";
  static constexpr char NPC_PRINTER_ID[] = "NpcPrinterId";

  static bool CheckIsFirstLoadAvatarPrinter();
  static void SetIsFirstLoadAvatarPrinter();

  /// Whether the mascot greets: there is a mission of its series, and the greeting has not been typed today, the
  /// local day of the month, for that mission.
  static bool CheckPlayerPrefsPrinter();
  static void SavePlayerPrefsPrinter();

private:
  /// The key of this user's: "{uid}-{name}".
  static std::string UserKey(const char* name);
};

}  // namespace Kivo
