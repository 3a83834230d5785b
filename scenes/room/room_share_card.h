// The template "RoomScene/ShotShareCardAndSave": the layout of a room's share card, 900 x 1200, with the camera that
// draws it off the screen. Its RoomSceneSharecardView takes the picture, the title and the link.
#pragma once

#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildShareCard(Node& root);

}  // namespace Kivo
