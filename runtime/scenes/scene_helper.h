// Lets a scene's host module find its scene.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo::SceneHelper {

/// Asks the engine, not the loader: a scene opened as "Room#1" is named "Room".
inline bool OnTargetScene(std::string_view targetSceneName) {
  const Ref<Scene> active = Scenes::Active();
  return active && active->Name() == targetSceneName;
}

/// The scene of that name that opened last, covered or not; null when none is open. It is the scene of a module that
/// outlives its scene (VelmorBridge's HostScene).
inline Ref<Scene> NewestScene(std::string_view sceneName) {
  const std::vector<Ref<Scene>> open = Scenes::All();
  const auto found = std::ranges::find_if(open.rbegin(), open.rend(),
                                          [sceneName](const Ref<Scene>& scene) { return scene->Name() == sceneName; });
  return found == open.rend() ? nullptr : *found;
}

}  // namespace Kivo::SceneHelper
