/*
 * Turns what two listeners on the engine's log receive into calls of the host's reporter. Logged
 * lines are parsed into a record first, while an unhandled base Error already comes with its
 * message and stack apart. Both paths meet in Report, which posts the call to the worker.
 */
#include "runtime/exceptions/exception_reporter.h"

#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/dispatch/native_handler.h"
#include "runtime/exceptions/exception_record.h"

namespace Kivo {
namespace {

void Report(ExceptionRecord record) {
  // Taken before posting, since inside the action the trace would be the worker's own.
  if (record.stackTrace.empty()) record.stackTrace = StackTrace().ToString();
  NativeHandler::Post([record = std::move(record)] {
    const std::string extraInfo = Format(R"({{ "VelmorVersion" : "{0}" }})", EngineVersion());
    NativeBridge::Call("ExceptionReporter", "report", record.type, record.reason, FilterStackTrace(record.stackTrace),
                       extraInfo);
  });
}

void OnLogLine(const std::string& message, const std::string& stackTrace, LogKind kind) {
  if (!message.empty() && kind >= LogKind::Error) Report(ParseEngineMessage(message, stackTrace, kind));
}

/// Only the base Error is reported from here. Any other goes to the engine's log, as it would without a listener.
void OnUnhandled(const std::exception_ptr& exception) {
  const ErrorReport error = Describe(exception);
  // The names must be equal, so an exception of a class derived from Error goes to the engine's
  // log too.
  if (error.type != TypeName(typeid(Error))) return EngineLog::Exception(exception);
  Report({"Exception", error.message, error.stack});
}

struct Hooks {
  ListenerToken lines = EngineLog::Listen(OnLogLine);
  ListenerToken unhandled = EngineLog::ListenForUnhandled(OnUnhandled);

  ~Hooks() {
    EngineLog::StopListening(lines);
    EngineLog::StopListening(unhandled);
  }
};

}  // namespace

void ExceptionReporter::Init() { World::Service<Hooks>(); }

}  // namespace Kivo
