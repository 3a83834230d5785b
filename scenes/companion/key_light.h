// The light of the companion views, which is the same in all so that an avatar looks alike on each of the host's pages.
#pragma once

#include "engine/render/light.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Soft daylight from above and to one side of a viewer on +z, and the ambient light that goes with it. For builders.
Ref<Light> AddKeyLight(Scene& scene);

}  // namespace Kivo
