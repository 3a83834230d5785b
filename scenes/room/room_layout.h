// The built-in parts of the two-person room: the scene "RoomLoadingScene", the templates "DoubleNest/RoomBubbleCamera"
// and "DoubleNest/RoomRoleBubble", its layers and the components that room bundles carry.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

inline constexpr int ROOM_BUBBLE_LAYER_INDEX = 29;
/// Where a share card is laid out while it is drawn off the screen.
inline constexpr int ROOM_SHARE_CARD_LAYER_INDEX = 30;
inline constexpr char ROOM_SHARE_CARD_LAYER[] = "RoomShareCard";

void BuildRoomLoadingScene(Scene& scene);

/// Its layers, templates and bundle components. Before any room opens.
void RegisterRoomResources();

}  // namespace Kivo
