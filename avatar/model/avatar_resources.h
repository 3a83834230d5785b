#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

/// Makes known the avatar's built-in resources, and the components that its bundles carry.
void RegisterAvatarResources();

}  // namespace Kivo
