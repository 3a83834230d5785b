// A host's call on its way to its module, its arguments converted. A module whose scene is covered by another does not
// hear it then: the call is kept, and made once the scene is in front again, as if it had come at that moment, or,
// for a method listed with WhileCovered::Refuse, answered at once with nothing. Either way the log says so; no call is
// lost without a word. Main thread only.
//
// What a scene keeps is bounded: a covered chat may hear presence all day. Past MAX_KEPT_CALLS, the oldest call that
// a later one repeats (same method, same arguments, no answer) gives way, or else the oldest; so the newest state or
// place still stands, and the call that gives way is logged, and answered with nothing where it has an answer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "runtime/bridge/host_methods.h"

namespace Kivo {

struct HostCall {
  std::string module;
  std::string method;
  std::shared_ptr<const HostModule> target;
  WhileCovered whileCovered = WhileCovered::Keep;
  BoundCall bound;
  /// The arguments as text, by which a call that repeats another is known; none if an argument could not be read as
  /// text, and then the call repeats no other.
  std::optional<std::string> arguments;
};

/// How many calls a covered scene keeps at most.
constexpr size_t MAX_KEPT_CALLS = 512;

/// The arguments as text: each one's type and value; none if a host's object cannot give its text.
std::optional<std::string> ArgumentsText(Java::Arguments arguments);

/// Makes the call now, unless its module's scene is covered. What the method throws leaves this call; a kept call that
/// throws later is logged as the handler logs a failed call.
void Deliver(HostCall call);

/// The code's own call on a component that is a host module, in order with the host's calls to it: made now, or kept
/// with them while the component's scene is covered. `arguments` tells it apart from a call that repeats it.
void DeliverOwn(const Ref<Component>& module, std::string name, std::string method, std::string arguments,
                std::function<void()> make);

/// Logs the exception that a call to `module`.`method` threw, as "invoke failed", and reports it unless it is the
/// code's own error, by which it refuses bad arguments and content. Inside a catch block.
void LogFailedCall(const std::string& module, const std::string& method);

}  // namespace Kivo
