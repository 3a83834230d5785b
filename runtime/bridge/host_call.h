// A host's call on its way to its module, its arguments converted. A module whose scene is covered by another does not
// hear it then: the call is kept, and made once the scene is in front again, as if it had come at that moment, or,
// for a method listed with WhileCovered::Refuse, answered at once with nothing. Either way the log says so; no call is
// lost without a word. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "runtime/bridge/host_methods.h"

namespace Kivo {

struct HostCall {
  std::string module;
  std::string method;
  std::shared_ptr<const HostModule> target;
  WhileCovered whileCovered = WhileCovered::Keep;
  BoundCall bound;
};

/// Makes the call now, unless its module's scene is covered. What the method throws leaves this call; a kept call that
/// throws later is logged as the handler logs a failed call.
void Deliver(HostCall call);

/// Logs the exception that a call to `module`.`method` threw, as "invoke failed", and reports it unless it is the
/// code's own error, by which it refuses bad arguments and content. Inside a catch block.
void LogFailedCall(const std::string& module, const std::string& method);

}  // namespace Kivo
