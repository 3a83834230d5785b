// The scene "StatePlaza".
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The places that the plaza has for its users: the user's own and 255 friends'.
inline constexpr int STATE_PLAZA_SLOTS = 256;

void BuildStatePlazaScene(Scene& scene);

}  // namespace Kivo
