// The built-in templates of the plaza's close-up and post page.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

/// The camera that takes the picture of a new state.
inline constexpr char SHOT_STATE_CAMERA[] = "StatePlaza/ShotStateCamera";

void RegisterPlazaFocusResources();

}  // namespace Kivo
