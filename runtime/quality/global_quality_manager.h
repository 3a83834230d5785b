// The device's quality level. The server judges a device once, and its answer is stored and used on every later
// start; until it has answered, the engine's own level serves. A level selects the engine's settings of that index, a
// resolution and a frame rate. Scenes use the inherited setters. Main thread only.
#pragma once

#include "runtime/quality/default_quality_config.h"

namespace Kivo {

/// Also the index of the engine's quality level.
enum class GlobalQualityLevel { Low, Mid, High };

class GlobalQualityManager : public DefaultQualityConfig {
public:
  static GlobalQualityManager& GetInstance();

  GlobalQualityLevel GetCurrentQualityLevel() const;
  /// Stores the level and applies it.
  void SetQualityLevel(GlobalQualityLevel level);

  /// Undoes what the last scene has set. If the server has still not answered, the first call asks it again instead.
  void ResetCurrentLevelSettings();

  /// Writes the present settings to the engine's log.
  void PrintQualityConfig() const;

  /// On the very first start, stores the engine's own level.
  void InitFirstQualityLevel();
  /// Applies the stored level when it came from the server, and otherwise asks the server.
  void InitCurrentQualityLevel();
  bool isSucceedRequestQualityLevel() const;
  /// Applies the stored level when the engine has come to differ from it.
  void RefreshQualitySetting();

private:
  /// Whether the level's resolution and frame rate are set even when the engine is at that level already.
  enum class Extras { WhenChanged, Always };

  void SetQualityLevelFromLocal();
  void SetQualityLevelFromNet();
  void ApplyQualityLevel(GlobalQualityLevel level, Extras extras);

  bool m_isRequestedQualityLevelAgain = false;
};

}  // namespace Kivo
