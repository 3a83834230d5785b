// The plaza's look through the day, as the scene author made it: the sky, the ambient light, the sun's colour,
// brightness and shadow, the glow of the lamps, and the two post-processing volumes, near with depth of field.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Adds the day phases under `root`, in `scene`. `lamps` is the material of the lamps' glass.
void BuildPlazaTimeOfDay(Scene& scene, Node& root, const Ref<Light>& sun, Camera& camera,
                         std::shared_ptr<Material> lamps);

}  // namespace Kivo
