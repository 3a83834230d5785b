// Tells the performance SDK when each scene starts, has loaded and ends, and which time the app spends in the
// background. Where RunCheck says no, every operation does nothing at all. Main thread only.
#pragma once

#include <string>

#include "runtime/performance/performance_settings.h"

namespace Kivo {

class Vantor {
public:
  static void Init(const PerformanceSettings& settings);

  /// Monitoring runs on real phones, unless the app is a power-saving version.
  static bool RunCheck();

  static void MarkSceneStart(const std::string& sceneName);
  static void MarkSceneLoaded();
  /// Not sent for a scene that started at most a second ago.
  static void MarkSceneFinish();

  static void MarkBeginExclude();
  static void MarkEndExclude();
};

}  // namespace Kivo
