#include "devtools/debug_console.h"

#include "devtools/perf_monitor.h"
#include "engine/core/node.h"

namespace Kivo::DebugConsole {

void Init() {
  const Ref<Node> root = Node::Create(ROOT_NAME);
  root->KeepAlive();
  root->AddComponent<PerfMonitor>();
}

}  // namespace Kivo::DebugConsole
