/*
 * Moves each event into a task for NativeHandler, so the text and parameters outlive the caller,
 * who does not wait for the host.
 */
#include "runtime/bridge/orbel.h"

#include "runtime/bridge/native_bridge.h"
#include "runtime/dispatch/native_handler.h"

namespace Kivo {

void Orbel::ReportEvent(std::string ev, Parameters parameters) {
  NativeHandler::Post([ev = std::move(ev), parameters = std::move(parameters)] {
    NativeBridge::Call("Report", "reportEvent", ev, parameters);
  });
}

}  // namespace Kivo
