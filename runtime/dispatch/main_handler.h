// Brings host answers, server replies and pushes onto the main thread. The dispatcher lives on the kept-alive object
// and empties its queue in every frame; an action that throws leaves the rest for the next frame.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class MainHandler : public Component {
public:
  static void Init();

  /// From any thread. On the main thread the action runs at once, inside this call and ahead of all that is queued,
  /// so post only when your own state is whole.
  static void Post(std::function<void()> action);

private:
  void OnFrame() override;
  void OnDestroy() override;
};

}  // namespace Kivo
