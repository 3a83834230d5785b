// The plaza's stored preferences. "FirstLoadAvatar" is 1, or absent, until the user's own avatar has loaded on a
// first visit, and 2 from then on.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

class StatePlazaPlayerPrefs {
public:
  static constexpr char FIRST_LOAD_AVATAR[] = "FirstLoadAvatar";

  static bool CheckIsFirstLoadAvatarPrinter();
  static void SetIsFirstLoadAvatarPrinter();
};

}  // namespace Kivo
