/*
 * Holds the host's settings: a default record, debug on, until Init replaces it whole.
 */
#include "runtime/bridge/app_setting.h"

#include "runtime/bridge/native_bridge.h"

namespace Kivo {

std::optional<AppSetting::Settings> AppSetting::s_settings = Settings();

void AppSetting::Init() { s_settings = NativeBridge::Call<std::optional<Settings>>("AppSetting", "getSettings"); }

}  // namespace Kivo
