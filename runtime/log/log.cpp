/*
 * Builds each line in a text kept per thread and passes it to the logger's ring. After Init a
 * listener also relays the engine's errors, which go straight to the ring and so carry no thread
 * id.
 */
#include "runtime/log/log.h"

#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "runtime/dispatch/runtime_threads.h"

namespace Kivo {
namespace {

/// Queues a line for the host's log. `level` is the name of its log class's method.
void AndroidLog(const char* level, std::string_view tag, std::string_view message) {
  RuntimeThreads::Get().logger.Write(level, tag, message);
}

void Print(const std::string& message, const std::string& stackTrace, LogKind kind) {
  if (kind >= LogKind::Error) AndroidLog("e", "Error", message + "\n" + stackTrace);
}

struct EngineErrorRelay {
  ListenerToken token = EngineLog::Listen(Print);
  ~EngineErrorRelay() { EngineLog::StopListening(token); }
};

}  // namespace

void Log::Init() {
  EngineLog::SetStackTraces(LogKind::Error, true);
  EngineLog::SetStackTraces(LogKind::Info, false);
  World::Service<EngineErrorRelay>();
}

void Log::PrintStackTrace(std::string_view tag, std::string_view message) {
  // The message goes in as an argument, so braces in it are not read as placeholders.
  d(tag, "{0}\n{1}", message, StackTrace().ToString());
}

std::string& Log::KeptLine() {
  // One text per thread needs no lock, but the returned reference is good only until the same
  // thread's next log call empties it.
  thread_local std::string line;
  line.clear();
  return line;
}

std::string& Log::ThreadLine() {
  std::string& line = KeptLine();
  FormatTo(line, "[Thread-{0}] ", ThisThreadId());
  return line;
}

void Log::Send(const char* level, std::string_view tag, const std::string& line) { AndroidLog(level, tag, line); }

}  // namespace Kivo
