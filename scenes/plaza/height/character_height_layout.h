// The developers' scene "CharacterHeightScene", for measuring motions: the two avatars of the height tool on a stage.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildCharacterHeightScene(Scene& scene);

}  // namespace Kivo
