// The scene "UserCenterScene": the picture behind the host's profile page. It fills the screen, and the host lays its
// own card over the lower part.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildUserCenterScene(Scene& scene);

}  // namespace Kivo
