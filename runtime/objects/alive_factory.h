// The scene objects that carry the module's long-lived components and outlive every scene. Each is made when it is
// first needed. Main thread only.
#pragma once

#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// "AliveObject": the services that start-up and the host modules create.
class AliveFactory {
public:
  /// The object's one T, added when it is missing.
  template <class T>
  static Ref<T> KeepAlive() {
    return AliveObject().GetOrAddComponent<T>();
  }

  /// For a routine that must go on while its scene is hidden behind another. It does not end with the component that
  /// it belongs to: that stops it in OnDestroy.
  static RoutineHandle StartLastingRoutine(Routine routine);

private:
  static Node& AliveObject();
};

/// "SingleGameObject": the Singleton managers that no scene provides.
class SingleGameObject {
public:
  static Node& singleGO();
};

}  // namespace Kivo
