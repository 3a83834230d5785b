// The logging of the avatar code, and the stopwatch behind its timings. Each line goes to the host's log and, in a
// debug version, to the engine's too. Any thread may write.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/namespaces.h"

namespace Kivo::RoleUtils {

// A source tag names the avatar or the view that asked; unless it is empty, the line reads "source # message".
void Log(std::string_view tag, std::string_view message);
void Log(std::string_view tag, std::string_view sourceTag, std::string_view message);
void ErrorLog(std::string_view tag, std::string_view message);
void ErrorLog(std::string_view tag, std::string_view sourceTag, std::string_view message);

/// Milliseconds of unscaled frame time.
int64_t ElapsedMs();

}  // namespace Kivo::RoleUtils
