/*
 * Keeps the host's callable modules in a table that lives as a World service. The RegisterModule
 * templates build a HostModule and end in Store, which appends it under its name; GetModule
 * searches that list from the newest end for one that is alive. The order of each list therefore
 * decides who answers.
 */
#include "runtime/bridge/velmor_bridge.h"

#include <algorithm>
#include <ranges>

#include "engine/core/world.h"
#include "runtime/bridge/android_invocation_handler.h"

namespace Kivo {
namespace {

struct ModuleTable {
  /// The registrations of each name, the latest last. Shared, because a method may unregister or replace its own
  /// module.
  std::map<std::string, std::vector<std::shared_ptr<const HostModule>>> modules;
};

}  // namespace

void VelmorBridge::Init() { AndroidInvocationHandler::Initialize(); }

void VelmorBridge::Store(const std::string& name, HostModule module) {
  auto& registrations = World::Service<ModuleTable>().modules[name];
  // Clears out dead registrations and the owner's own earlier one, so an owner stands in a list
  // once. If A and B are registered and A registers again, the list becomes B, A, and A answers.
  std::erase_if(registrations,
                [&module](const auto& earlier) { return !earlier->isAlive() || earlier->owner == module.owner; });
  registrations.push_back(std::make_shared<HostModule>(std::move(module)));
}

void VelmorBridge::UnregisterModule(const std::string& name, const void* owner) {
  ModuleTable* table = World::FindService<ModuleTable>();
  // No table means that there is nothing to take away.
  if (!table) return;
  const auto found = table->modules.find(name);
  if (found == table->modules.end()) return;
  // Only this owner's entry goes; the others keep their order, so the latest living one among them
  // answers next.
  std::erase_if(found->second, [owner](const auto& registration) { return registration->owner == owner; });
  if (found->second.empty()) table->modules.erase(found);
}

std::shared_ptr<const HostModule> VelmorBridge::GetModule(const std::string& name) {
  const auto& modules = World::Service<ModuleTable>().modules;
  const auto found = modules.find(name);
  if (found == modules.end()) return nullptr;
  // Dead entries are passed over, not removed, so a lookup leaves the table as it is. A name whose
  // entries are all dead gives null, like an unknown one.
  const auto latest = std::ranges::find_if(found->second | std::views::reverse,
                                           [](const auto& registration) { return registration->isAlive(); });
  return latest != found->second.rend() ? *latest : nullptr;
}

}  // namespace Kivo
