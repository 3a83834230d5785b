/*
 * Hands each line to the listeners under one lock, which adding and removing them take too. An
 * unhandled exception goes to its own listeners if there are any, and otherwise becomes an
 * ordinary line. What a listener throws is caught here and does not reach the code that logged.
 */
#include "engine/core/engine_log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/error.h"

namespace Velmor {
namespace {

struct Listeners {
  // Recursive, so a listener may itself log or stop listening.
  std::recursive_mutex mutex;  // Held while they run, so that none runs after StopListening has returned.
  Event<const std::string&, const std::string&, LogKind> lines;
  Event<const std::exception_ptr&> unhandled;
};

Listeners& GetListeners() {
  [[clang::no_destroy]] static Listeners listeners;  // Other threads may still log while the process exits.
  return listeners;
}

// Sized by Exception, which must stay the last kind.
std::atomic<bool> s_attachStack[static_cast<int>(LogKind::Exception) + 1];

void Publish(const std::string& message, const std::string& stack, LogKind kind) {
  Listeners& listeners = GetListeners();
  const std::lock_guard lock(listeners.mutex);
  // Relies on the order of LogKind: Error, Assert and Exception are printed, Info and Warning
  // dropped.
  if (listeners.lines.IsEmpty() && kind >= LogKind::Error) fprintf(stderr, "%s\n%s", message.c_str(), stack.c_str());
  try {
    listeners.lines(message, stack, kind);
  } catch (...) {  // Logging this would come straight back here.
    fprintf(stderr, "A log listener threw: %s\n", Describe(std::current_exception()).message.c_str());
  }
}

}  // namespace

void EngineLog::Write(LogKind kind, const std::string& message) {
  Publish(message, s_attachStack[static_cast<int>(kind)] ? StackTrace().ToString() : "", kind);
}

void EngineLog::Exception(const std::exception_ptr& exception) {
  const ErrorReport report = Describe(exception);
  // "Velmor::NullReference" becomes "NullReference", then "NullReferenceException"; without a
  // separator npos + 1 is 0 and the whole name stays.
  std::string type = report.type.substr(report.type.find_last_of(": ") + 1);
  if (!type.ends_with("Exception")) type += "Exception";
  Publish(type + ": " + report.message, report.stack, LogKind::Exception);
}

void EngineLog::Unhandled(const std::exception_ptr& exception) {
  Listeners& listeners = GetListeners();
  const std::lock_guard lock(listeners.mutex);
  if (listeners.unhandled.IsEmpty()) return Exception(exception);
  Contain([&] { listeners.unhandled(exception); });
}

void EngineLog::SetStackTraces(LogKind kind, bool attach) { s_attachStack[static_cast<int>(kind)] = attach; }

ListenerToken EngineLog::Listen(Listener listener) {
  const std::lock_guard lock(GetListeners().mutex);
  return GetListeners().lines.Add(std::move(listener));
}

ListenerToken EngineLog::ListenForUnhandled(UnhandledListener listener) {
  const std::lock_guard lock(GetListeners().mutex);
  return GetListeners().unhandled.Add(std::move(listener));
}

void EngineLog::StopListening(ListenerToken token) {
  const std::lock_guard lock(GetListeners().mutex);
  // Tokens are unique across events, so at most one of the two removals finds a listener.
  GetListeners().lines.Remove(token);
  GetListeners().unhandled.Remove(token);
}

}  // namespace Velmor
