// What surrounds the plaza's ground in the welcome: the sky, the skyline, and the light that goes with the hour.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Inactive. When it is first activated it takes the look of the day or of the evening, and gives that to `sun` and to
/// the scene's ambient light too.
Ref<Node> AddWelcomeSky(Node& parent, const Ref<Camera>& camera, const Ref<Light>& sun);

}  // namespace Kivo
