// What the chat window's scene is made of.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildAIOScene(Scene& scene);

/// A small red cube, which no ray hits.
Ref<Node> AddTapMarker(Node& parent);

}  // namespace Kivo
