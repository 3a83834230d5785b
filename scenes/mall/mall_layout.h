// What the mall registers: its scene.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildRoleMallScene(Scene& scene);

}  // namespace Kivo
