// What the snapshot scene is made of.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// A light and a volume, and no camera: nothing of this scene reaches the screen.
void BuildAvatarShotScene(Scene& scene);

/// The camera of QR-code shots.
void RegisterSnapshotResources();

}  // namespace Kivo
