// The root object of the developer tools. It outlives every scene and carries the performance overlay and the panel
// of the developers' options. Start-up creates it when the host app is a debug version that does not save power.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo::DebugConsole {

inline constexpr const char* ROOT_NAME = "DebugConsole";

void Init();

}  // namespace Kivo::DebugConsole
