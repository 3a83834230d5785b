// Feeds the host's crash reporter: every error, assertion and exception that the engine logs, on any thread, becomes
// one call of "ExceptionReporter.report" on the worker thread. The reporter never writes to the engine's log for its
// own failures, so they cannot be reported in a loop.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

class ExceptionReporter {
public:
  /// Reports from now until the engine stops. Main thread only.
  static void Init();
};

}  // namespace Kivo
