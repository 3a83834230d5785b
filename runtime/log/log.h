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
    Write("d", tag, ThreadLine(), format, args...);
  }
  static void i(std::string_view tag, std::string_view format, const auto&... args) {
    Write("i", tag, ThreadLine(), format, args...);
  }
  static void w(std::string_view tag, std::string_view format, const auto&... args) {
    Write("w", tag, ThreadLine(), format, args...);
  }
  static void e(std::string_view tag, std::string_view format, const auto&... args) {
    Write("e", tag, ThreadLine(), format, args...);
  }

  /// A debug line that begins with the calling method's name instead of the thread's id.
  static void x(std::string_view tag, std::string_view format, std::string_view methodName, const auto&... args) {
    std::string& line = KeptLine();
    FormatTo(line, "[{0}] ", methodName);
    FormatTo(line, format, args...);
    Send("d", tag, line);
  }

  /// A debug line of the message and the caller's stack.
  static void PrintStackTrace(std::string_view tag, std::string_view message);

private:
  static void Write(const char* level, std::string_view tag, std::string& line, std::string_view format,
                    const auto&... args) {
    FormatTo(line, format, args...);
    Send(level, tag, line);
  }

  /// The calling thread's line, emptied: its text is kept from line to line, so that a line asks for memory only when
  /// it is longer than any before it.
  static std::string& KeptLine();
  /// The same, begun with the thread's id.
  static std::string& ThreadLine();
  static void Send(const char* level, std::string_view tag, const std::string& line);
};

}  // namespace Kivo
