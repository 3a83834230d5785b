#include "runtime/bridge/velmor_bridge.h"

#include "engine/core/world.h"
#include "runtime/bridge/android_invocation_handler.h"

namespace Kivo {
namespace {

struct ModuleTable {
  /// Shared, because a method may unregister or replace its own module.
  std::map<std::string, std::shared_ptr<const HostModule>> modules;
};

}  // namespace

void VelmorBridge::Init() { AndroidInvocationHandler::Initialize(); }

void VelmorBridge::Store(const std::string& name, HostModule module) {
  World::Service<ModuleTable>().modules[name] = std::make_shared<HostModule>(std::move(module));
}

void VelmorBridge::UnregisterModule(const std::string& name) {
  if (ModuleTable* table = World::FindService<ModuleTable>()) table->modules.erase(name);
}

std::shared_ptr<const HostModule> VelmorBridge::GetModule(const std::string& name) {
  const auto& modules = World::Service<ModuleTable>().modules;
  const auto found = modules.find(name);
  return found != modules.end() && found->second->isAlive() ? found->second : nullptr;
}

}  // namespace Kivo
