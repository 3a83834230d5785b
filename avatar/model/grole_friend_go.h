#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Runs an avatar's routines. It has a kept-alive node of its own, so they go on while the avatar is hidden, and all
/// end when the avatar destroys it.
class GRoleFriendGo : public Component {};

}  // namespace Kivo
