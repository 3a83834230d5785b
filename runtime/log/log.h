// The one logging front: `Log::i(TAG, "loaded {0} in {1:0.0} s", name, seconds)`. Lines go to the host's log, in the
// order of the calls, under the tag "Velmor-" + tag. A caller never waits for Java, and may be on any thread. A text
// without arguments is written as it is, braces included; see engine/core/format.h for the rest.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "runtime/namespaces.h"

namespace Kivo {

class Log {
public:
  /// From here on the engine's errors, assertions and exceptions reach the host's log too. Main thread only.
  static void Init();

  static void d(std::string_view tag, std::string_view format, const auto&... args) {
    Write("d", tag, Format(format, args...));
  }
  static void i(std::string_view tag, std::string_view format, const auto&... args) {
    Write("i", tag, Format(format, args...));
  }
  static void w(std::string_view tag, std::string_view format, const auto&... args) {
    Write("w", tag, Format(format, args...));
  }
  static void e(std::string_view tag, std::string_view format, const auto&... args) {
    Write("e", tag, Format(format, args...));
  }

  /// A debug line that begins with the calling method's name instead of the thread's id.
  static void x(std::string_view tag, std::string_view format, std::string_view methodName, const auto&... args) {
    WriteForMethod(tag, methodName, Format(format, args...));
  }

  /// A debug line of the message and the caller's stack.
  static void PrintStackTrace(std::string_view tag, std::string_view message);

private:
  static void Write(const char* level, std::string_view tag, const std::string& text);
  static void WriteForMethod(std::string_view tag, std::string_view methodName, const std::string& text);
};

}  // namespace Kivo
