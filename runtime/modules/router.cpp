/*
 * Keeps modules by the type of their interface and makes them in two passes. Init registers the
 * whole list first, so that a duplicate interface throws before a module exists, and then creates
 * an instance for each entry. GetModule only looks up what the second pass stored; it creates
 * nothing.
 */
#include "runtime/modules/router.h"

#include <typeindex>

#include "engine/core/engine_log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/world.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "Router";

// Both maps have the interface's type as their key: one holds the registered entries, the other
// the instances made from them.
struct Registry {
  OrderedMap<std::type_index, AutoRegisterModuleAttribute> moduleTypes;
  OrderedMap<std::type_index, std::shared_ptr<void>> modules;
};

std::string SimpleName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // "Kivo::ModuleA" gives "ModuleA". Without a colon, npos + 1 wraps to 0 and the whole name
  // stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void Router::Init(std::span<const AutoRegisterModuleAttribute> modules) {
  for (const AutoRegisterModuleAttribute& module : modules) {
    Log::i(TAG, "Init(1)-> type = {0}", TypeName(*module.implType));
    Log::i(TAG, "Init(2)-> type = {0}", TypeName(*module.implType));
    Log::i(TAG, "Init(3)-> type.name = " + SimpleName(*module.implType));
    Log::i(TAG, "Init(4)-> interfaceType = " + SimpleName(*module.iType));
    RegisterModule(module);
  }
  CreateModules();
}

void Router::RegisterModule(const AutoRegisterModuleAttribute& module) {
  Log::i(TAG, "RegisterModule()-> iType = {0},  implType = {1}", TypeName(*module.iType), TypeName(*module.implType));
  if (!World::Service<Registry>().moduleTypes.try_emplace(*module.iType, module).second) {
    throw Error("A module is already registered for interface type: " + TypeName(*module.iType));
  }
}

void Router::CreateModules() {
  Registry& registry = World::Service<Registry>();
  for (const auto& [iType, module] : registry.moduleTypes) {
    Log::i(TAG, "CreateModules(1)-> constructors.Length = 1");  // An entry holds one way to make its module.
    // The module is stored only after create returns, so a constructor that fetches other modules
    // can find just those made before its own.
    registry.modules.try_emplace(iType, module.create());
    Log::i(TAG, "CreateModules(2)-> instance = " + TypeName(*module.implType));
  }
  EngineLog::Info(Format("CreateModules(4)-> modules.count = {0}", registry.modules.size()));
}

void* Router::GetModule(const std::type_info& iType) {
  // The bare pointer stays good because the registry goes on owning the module. It points to the
  // interface, as Of converts to that before erasing the type, so the template's cast back is
  // exact.
  void* module = World::Service<Registry>().modules.value_or(iType).get();
  if (!module) throw Error("Module not found for interface type: " + TypeName(iType));
  return module;
}

}  // namespace Kivo
