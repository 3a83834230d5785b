// The base of a manager component: `class ResManager : public Singleton<ResManager>`, then `ResManager::Instance()`.
// Main thread only.
#pragma once

#include "engine/core/scene.h"
#include "runtime/objects/alive_factory.h"

namespace Kivo {

template <class T>
class Singleton : public Component {
public:
  /// The one that is held, else an active one of the open scenes, else a new one that is kept alive. An OnDestroy
  /// asks HasInstance first, so that it does not bring back a manager that has already gone.
  static T& Instance() {
    if (!s_instance) s_instance = Scenes::FindComponent<T>();
    if (!s_instance) s_instance = SingleGameObject::singleGO().AddComponent<T>();
    return *s_instance;
  }

  static bool HasInstance() { return static_cast<bool>(s_instance); }

private:
  static inline Ref<T> s_instance;
};

}  // namespace Kivo
