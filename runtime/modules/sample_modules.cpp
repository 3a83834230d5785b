/*
 * ModuleA logs a line, then fetches IModuleB from the router at each call, so it holds no pointer
 * to it.
 */
#include "runtime/modules/sample_modules.h"

#include "engine/core/engine_log.h"
#include "runtime/modules/router.h"

namespace Kivo {

void ModuleA::SendMessageA(const std::string& /*message*/) {
  EngineLog::Info("这个 ModuleA 的方法被调用了");
  Router::GetModule<IModuleB>().SendMessageB("这是 ModuleB 的方法被调用了");
}

void ModuleB::SendMessageB(const std::string& /*message*/) { EngineLog::Info("这是 B 被调用了"); }

}  // namespace Kivo
