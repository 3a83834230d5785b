// The mall's runner of routines, on a node of its own under the mall's root. Its panels and cells start their waits
// on it, so that these go on while their page is hidden; they end with the mall.
#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GRoleMallFriendGo : public Component {};

}  // namespace Kivo
