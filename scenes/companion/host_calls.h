// What the host modules that outlive their scenes have in common: each call first has to find its scene in front.
#pragma once

#include <string_view>

#include "runtime/bridge/velmor_callback.h"
#include "runtime/log/log.h"
#include "runtime/scenes/scene_helper.h"

namespace Kivo {

/// The component of the scene of that name. Empty while another scene is the active one, and while one that is loading
/// covers it already.
template <class T>
Ref<T> FindInActiveScene(std::string_view targetSceneName, std::string_view logTag) {
  if (!SceneHelper::OnTargetScene(targetSceneName)) return nullptr;
  const Ref<T> component = Scenes::FindComponent<T>();
  if (!component) Log::d(logTag, "aioScene is null");
  return component && component->IsLive() ? component : nullptr;
}

/// How a log line shows a callback.
template <class T>
const char* CallbackText(const VelmorCallback<T>& callback) {
  return callback ? "VelmorCallback" : "";
}

}  // namespace Kivo
