// The developer scene that holds the quality settings panel.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildQualityScene(Scene& scene);

}  // namespace Kivo
