// What kind of build the host app is. Asked of the host once, during start-up; readable on any thread from then on.
#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

class AppSetting {
public:
  struct Settings {
    bool isDebug = true;
    bool isPublic = false;
    bool isPowerSaving = false;
    std::string version;
    VELMOR_FIELDS(isDebug, isPublic, isPowerSaving, version)
  };

  /// Until this has run, the defaults of Settings hold. If the host has no settings, every flag is false.
  static void Init();

  static bool IsDebugVersion() { return s_settings && s_settings->isDebug; }
  static bool IsPublicVersion() { return s_settings && s_settings->isPublic; }
  static bool IsPowerSavingVersion() { return s_settings && s_settings->isPowerSaving; }

private:
  static std::optional<Settings> s_settings;
};

}  // namespace Kivo
