// The welcome's congratulation: two titles that pop up in front of the camera, in a burst of confetti.
#pragma once

#include "scenes/register/welcome/register_enter_scene.h"

namespace Kivo {

/// Gives the scene, which has its camera, the animation with its titles and their textures.
void AddCongratulation(RegisterEnterScene& scene);

}  // namespace Kivo
