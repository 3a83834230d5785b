// The developers' mall scene, "RoleMallSceneTest".
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildRoleMallSceneTest(Scene& scene);

}  // namespace Kivo
