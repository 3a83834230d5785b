// "RoleTestBScene": two test avatars side by side that a drag anywhere on the screen moves together, and buttons that
// add further avatars in the test outfit at the middle.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildRoleTestBScene(Scene& scene);

}  // namespace Kivo
