// The first scene's one component. When it starts it brings up the runtime's services in a fixed order and tells the
// host that it may call; from then on the host drives the module. A step that throws ends start-up there, but what the
// host answers (its modules, and its ready notice) is logged and start-up goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "runtime/modules/router.h"
#include "runtime/performance/performance_settings.h"

namespace Kivo {

/// What start-up needs from the layers above the runtime. app/ puts it together.
struct StartupPlan {
  std::vector<AutoRegisterModuleAttribute> modules;
  /// Creates the mall's host module.
  std::function<void()> initAvatarBridge;
  /// Registers that module with the bridge under the given name.
  std::function<void(const std::string& name)> registerAvatarBridge;
  /// Empty in a build without the developer tools.
  std::function<void()> initDebugConsole;
  PerformanceSettings performance;
};

class Splash : public Component {
public:
  explicit Splash(StartupPlan plan) : m_plan(std::move(plan)) {}

private:
  void OnStart() override;

  static void InitializeFonts();
  void InitializeBridge() const;
  static void OnInitialized();
  void InitializeDebugger() const;
  void InitializeTools() const;

  StartupPlan m_plan;
};

}  // namespace Kivo
