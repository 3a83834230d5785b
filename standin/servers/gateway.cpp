/*
 * Turns a command into a reply: a failure chosen by a rule comes first, then the lookup of the
 * handler, and a handler's refusal becomes a failure reply.
 */
#include "standin/servers/gateway.h"

namespace Standin {
namespace {

/// A field tag that never ends, so no message type accepts it.
constexpr char UNPARSABLE[] = "\xff\xff\xff\xff\xff\xff";

Reply Failure(int code, std::string message) { return {.success = false, .code = code, .message = std::move(message)}; }

}  // namespace

Reply Gateway::Answer(const Command& command, Fault fault, const std::optional<Faults::Coded>& coded) const {
  if (fault == Fault::Fail && coded) return Failure(coded->code, coded->message);
  if (fault == Fault::Fail) return Failure(CODE_UNAVAILABLE, "the service is unavailable");
  const auto handler = m_handlers.find(command.name);
  if (handler == m_handlers.end()) return Failure(CODE_NOT_FOUND, "no such command: " + command.name);
  try {
    // The handler runs even when its reply is to be corrupted, so what it changes stays changed,
    // and a refusal still comes out as a readable failure.
    const std::string body = handler->second(command.body);
    return {.body = fault == Fault::Corrupt ? UNPARSABLE : body};
  } catch (const Refusal& refusal) {
    return Failure(refusal.code, refusal.message);
  }
}

}  // namespace Standin
