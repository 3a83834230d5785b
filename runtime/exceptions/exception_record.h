// Turns what the engine logs about a failure into the texts that the host's crash reporter takes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine_log.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct ExceptionRecord {
  /// The kind of error; never empty.
  std::string type;
  std::string reason;
  std::string stackTrace;
};

/// Finds the type and the reason in the message of an error, assertion or exception. Where the message has no known
/// form, the type names the kind of message and the reason is all of it.
ExceptionRecord ParseEngineMessage(std::string_view message, std::string_view stackTrace, LogKind kind);

/// One frame a line, without the frames of the standard library and of constructors.
std::string FilterStackTrace(std::string_view stackTrace);

}  // namespace Kivo
