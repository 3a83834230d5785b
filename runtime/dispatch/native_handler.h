// The worker thread on which every call into the host that may block is made, so that a slow host never stalls a
// frame. It runs one action at a time, in posting order. For any thread.
#pragma once

#include <functional>

#include "runtime/namespaces.h"

namespace Kivo {

class NativeHandler {
public:
  /// Always queues, on the worker too. What the action throws is logged, and the next one runs.
  static void Post(std::function<void()> action);

  /// What ThisThreadId gives on the worker.
  static int ThreadId();
};

}  // namespace Kivo
