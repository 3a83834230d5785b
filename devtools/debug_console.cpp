/*
 * Hangs the performance monitor and the options panel on one kept-alive node; each call makes
 * another, so call it once.
 */
#include "devtools/debug_console.h"

#include "devtools/options/debug_options.h"
#include "devtools/perf_monitor.h"
#include "engine/core/node.h"
#include "engine/ui/options_panel.h"

namespace Kivo::DebugConsole {

void Init() {
  const Ref<Node> root = Node::Create(ROOT_NAME);
  root->KeepAlive();
  root->AddComponent<PerfMonitor>();
  DebugOptions::OnStartup(*root->AddComponent<OptionsPanel>());
}

}  // namespace Kivo::DebugConsole
