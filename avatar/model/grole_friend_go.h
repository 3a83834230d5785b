// Runs an avatar's routines. GRole makes it on a kept-alive node of its own, so that they go on while the avatar is
// hidden, and destroys that node with the avatar, which ends them all.
#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GRoleFriendGo : public Component {};

}  // namespace Kivo
