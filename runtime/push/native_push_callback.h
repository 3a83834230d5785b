// Gives the host the one callback through which it delivers pushes.
#pragma once

#include <functional>

#include "engine/java/value.h"
#include "runtime/namespaces.h"

namespace Kivo {

class NativePushCallback {
public:
  /// Runs on a thread of the host's choosing.
  using Action = std::function<void(int64_t type, int64_t subType, std::optional<Java::Bytes> body)>;

  static void SetPushCallback(Action callback);
};

}  // namespace Kivo
