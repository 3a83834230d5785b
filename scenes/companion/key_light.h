// The light of the views that are laid over the host's own pages: the same in all, so that an avatar looks alike on
// each.
#pragma once

#include "engine/render/light.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Soft daylight from above and to one side of a viewer on +z, and the ambient light that goes with it. For builders.
Ref<Light> AddKeyLight(Scene& scene);

}  // namespace Kivo
