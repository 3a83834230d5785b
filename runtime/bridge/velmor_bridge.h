// The objects that the host may call, each under its module name. A module's class has a static `Expose`, which
// lists its methods (see host_methods.h). Everything here, the host's calls included, is for the main thread.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "runtime/bridge/host_methods.h"

namespace Kivo {

class VelmorBridge {
public:
  /// Gives the host the handler through which it calls.
  static void Init();

  // A name belongs to whoever registered it last, while that is alive. When it is unregistered or destroyed, the one
  // that had the name before answers again, as the first of a scene opened twice does once the second closes.
  //
  // A module's scene is the one that its `Ref<Scene> HostScene() const` names, where it has one; else a component's
  // own; else none. While that scene is covered, calls are kept or refused (WhileCovered, in host_methods.h).

  /// Keeps the module alive.
  template <class Module>
  static void RegisterModule(const std::string& name, std::shared_ptr<Module> module) {
    Register<Module>(name, std::move(module));
  }

  /// A component stays its node's, and stops being a module when it is destroyed.
  template <class Module>
  static void RegisterModule(const std::string& name, Ref<Module> module) {
    Register<Module>(name, module);
  }

  template <std::derived_from<Object> Module>
  static void RegisterModule(const std::string& name, Module* module) {
    Register<Module>(name, Ref<Module>(module));
  }

  /// Takes away what `owner` registered under the name, and nothing else: an unknown name or owner is ignored.
  static void UnregisterModule(const std::string& name, const void* owner);

  /// Null when there is none.
  static std::shared_ptr<const HostModule> GetModule(const std::string& name);

private:
  template <class Module>
  static void Register(const std::string& name, auto pointer) {
    HostModule module{.isAlive = [pointer] { return static_cast<bool>(pointer); },
                      .owner = Address(pointer),
                      .scene = SceneOf<Module>(pointer)};
    HostMethods<Module> methods(module, [pointer]() -> Module& { return *pointer; });
    Module::Expose(methods);
    Store(name, std::move(module));
  }

  template <class Module>
  static std::function<Ref<Scene>()> SceneOf(auto pointer) {
    if constexpr (requires(const Module& module) { Ref<Scene>(module.HostScene()); }) {
      return [pointer]() -> Ref<Scene> { return pointer ? pointer->HostScene() : nullptr; };
    } else if constexpr (std::derived_from<Module, Component>) {
      return [pointer]() -> Ref<Scene> { return pointer ? pointer->GetNode().GetScene() : nullptr; };
    } else {
      return nullptr;
    }
  }

  template <class Module>
  static const void* Address(const std::shared_ptr<Module>& module) {
    return module.get();
  }
  template <class Module>
  static const void* Address(const Ref<Module>& module) {
    return module.Get();
  }

  static void Store(const std::string& name, HostModule module);
};

}  // namespace Kivo
