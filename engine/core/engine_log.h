// The engine's own log. It writes nowhere: whoever wants the lines listens. Any thread may log, and listeners run
// on that thread. While nobody listens, errors go to the standard error stream so that they are not lost.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace Velmor {

enum class LogKind { Info, Warning, Error, Assert, Exception };

class EngineLog {
public:
  using Listener = std::function<void(const std::string& message, const std::string& stack, LogKind kind)>;
  using UnhandledListener = std::function<void(const std::exception_ptr& exception)>;

  static void Info(const std::string& message) { Write(LogKind::Info, message); }
  static void Warning(const std::string& message) { Write(LogKind::Warning, message); }
  static void Error(const std::string& message) { Write(LogKind::Error, message); }
  static void Write(LogKind kind, const std::string& message);

  /// Logs "<Type>Exception: <message>" with the stack of the place that threw.
  static void Exception(const std::exception_ptr& exception);

  /// For an exception that escaped from a background task. It is logged as any other when nobody listens for those.
  static void Unhandled(const std::exception_ptr& exception);

  /// Whether lines of this kind carry the stack of the place that logged them. At first none does.
  static void SetStackTraces(LogKind kind, bool attach);

  static ListenerToken Listen(Listener listener);
  static ListenerToken ListenForUnhandled(UnhandledListener listener);
  static void StopListening(ListenerToken token);
};

/// A boundary: runs `action`, and logs what it throws. False when it threw.
template <class Action>
bool Contain(Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    EngineLog::Exception(std::current_exception());
    return false;
  }
}

}  // namespace Velmor
