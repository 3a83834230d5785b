// The runtime's two threads. They start when one is first asked for, from any thread. When the engine stops they
// finish what is queued and end; what is posted after that is dropped. Use them through NativeHandler and Log.
#pragma once

#include "engine/core/thread.h"
#include "runtime/log/log_ring.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct RuntimeThreads {
  static RuntimeThreads& Get();

  WorkQueue worker{"NativeHandler"};
  /// Writes to the host's log class.
  LogRing logger{"VelmorLog", WriteToHost};

private:
  static void WriteToHost(const LogRing::Line& line);
};

}  // namespace Kivo
