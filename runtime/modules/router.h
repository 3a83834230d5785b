// The module registry: a feature publishes a service under an interface, and any other fetches it by that interface
// alone. Start-up fills it once from the list in app/, and the modules live until the engine stops. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <typeinfo>

#include "runtime/namespaces.h"

namespace Kivo {

/// An entry of the list of modules.
struct AutoRegisterModuleAttribute {
  template <class Interface, std::derived_from<Interface> Module>
  static AutoRegisterModuleAttribute Of() {
    return {&typeid(Interface), &typeid(Module),
            []() -> std::shared_ptr<void> { return std::shared_ptr<Interface>(std::make_shared<Module>()); }};
  }

  const std::type_info* iType;
  const std::type_info* implType;
  std::shared_ptr<void> (*create)();
};

class Router {
public:
  /// Creates one instance of each, in order. Throws, before creating any, when two share an interface.
  static void Init(std::span<const AutoRegisterModuleAttribute> modules);

  /// Throws when no module is registered for the interface.
  template <class Interface>
  static Interface& GetModule() {
    return *static_cast<Interface*>(GetModule(typeid(Interface)));
  }

private:
  static void RegisterModule(const AutoRegisterModuleAttribute& module);
  static void CreateModules();
  static void* GetModule(const std::type_info& iType);
};

}  // namespace Kivo
