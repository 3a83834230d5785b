// What the module is made of. Nothing registers itself: every service module, scene and built-in resource has a line
// in contents.cpp.
#pragma once

#include "app/settings.h"

namespace Kivo {

/// Registers it all with the new world, and puts the start-up component into its first scene.
void InstallContents(const Settings& settings);

}  // namespace Kivo
