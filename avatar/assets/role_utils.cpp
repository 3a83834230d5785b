/*
 * Writes log lines and reads the clock. The overloads with a source tag only work the tag into the
 * message and then call the ones without, which do all the writing.
 */
#include "avatar/assets/role_utils.h"

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/log/log.h"

namespace Kivo::RoleUtils {
namespace {

std::string WithSource(std::string_view sourceTag, std::string_view message) {
  return Format("{0} # {1}", sourceTag, message);
}

}  // namespace

void Log(std::string_view tag, std::string_view message) {
  Kivo::Log::i(tag, message);
  // The host's log takes tag and message apart, while the engine's gets them as one string.
  if (AppSetting::IsDebugVersion()) EngineLog::Info(Format("{0} {1}", tag, message));
}

void Log(std::string_view tag, std::string_view sourceTag, std::string_view message) {
  if (sourceTag.empty()) return Log(tag, message);
  Log(tag, WithSource(sourceTag, message));
}

void ErrorLog(std::string_view tag, std::string_view message) {
  Kivo::Log::e(tag, message);
  if (AppSetting::IsDebugVersion()) EngineLog::Error(Format("{0} {1}", tag, message));
}

void ErrorLog(std::string_view tag, std::string_view sourceTag, std::string_view message) {
  if (sourceTag.empty()) return ErrorLog(tag, message);
  ErrorLog(tag, WithSource(sourceTag, message));
}

// The cast drops the fraction: 1.2345 seconds give 1234. Only the difference of two readings is a
// duration.
int64_t ElapsedMs() { return static_cast<int64_t>(Time::UnscaledNow() * 1000); }

}  // namespace Kivo::RoleUtils
