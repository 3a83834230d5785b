// The avatar's part of the start-up lists: its built-in templates and resources (the role, the NPC, the card shot, the
// body's colliders and the animation controllers) and the components that its bundles may carry. app/ calls it once,
// before any scene loads.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

/// Makes known the avatar's built-in resources, and the components that its bundles carry.
void RegisterAvatarResources();

}  // namespace Kivo
