// Lets a scene's host module ignore calls that come while another scene is in front.
#pragma once

#include <string_view>

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo::SceneHelper {

/// Asks the engine, not the loader: a scene opened as "Room#1" is named "Room".
inline bool OnTargetScene(std::string_view targetSceneName) {
  const Ref<Scene> active = Scenes::Active();
  return active && active->Name() == targetSceneName;
}

}  // namespace Kivo::SceneHelper
