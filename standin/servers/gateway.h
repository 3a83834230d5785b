// The servers' front door: a table from command to handler, over protobuf bytes. The host calls it between frames,
// while the main thread waits, so handlers, and tests that change their state, need no locks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "standin/servers/faults.h"

namespace Standin {

struct Command {
  std::string name;  ///< "Gateway.AvatarSvc_GetAvatar"
  std::string body;
  bool withoutLogin = false;
  int64_t timeout = 0;

  /// The body as a message, for tests that check what was sent.
  template <class Message>
  Message As() const {
    Message message;
    message.ParseFromString(body);
    return message;
  }
};

struct Reply {
  bool success = true;
  int code = 0;
  std::string message;
  std::string body;
};

/// Thrown by a handler to answer with a failure.
struct Refusal {
  int code;
  std::string message;
};

class Gateway {
public:
  static constexpr int CODE_BAD_REQUEST = 400;
  static constexpr int CODE_NOT_FOUND = 404;
  static constexpr int CODE_UNAVAILABLE = 503;

  using Handler = std::function<std::string(const std::string& body)>;

  /// Sets or replaces a command's handler, which takes a `Request` message and returns the reply message.
  template <class Request>
  void On(const std::string& command, auto handler) {
    OnBytes(command, [handler](const std::string& body) mutable {
      Request request;
      if (!request.ParseFromString(body)) throw Refusal{CODE_BAD_REQUEST, "the request does not parse"};
      return handler(request).SerializeAsString();
    });
  }

  void OnBytes(const std::string& command, Handler handler) { m_handlers[command] = std::move(handler); }

  /// Runs the command, unless it is to fail. Holding a command back is up to the caller.
  Reply Answer(const Command& command, Fault fault = Fault::None,
               const std::optional<Faults::Coded>& coded = std::nullopt) const;

private:
  std::map<std::string, Handler> m_handlers;
};

}  // namespace Standin
