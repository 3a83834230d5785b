// The mall's runner: a node that lives as long as the mall, on which its tabs and cells run their waits, so that
// hiding a page does not end them unless the page says so. It does nothing of its own.
#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GRoleMallFriendGo : public Component {};

}  // namespace Kivo
