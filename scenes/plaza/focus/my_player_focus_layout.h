// The scene "MyPlayerFocus", the post page's avatar.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildMyPlayerFocusScene(Scene& scene);

}  // namespace Kivo
