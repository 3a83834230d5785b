// The one road to the servers. The host owns the connection and the login: it is given a command and the bare bytes
// of a request message, and answers with those of the reply.
//
//   SSONetwork::SendRequest<GetAvatarRsp>("Gateway.AvatarSvc_GetAvatar", request, true, SSONetwork::TIMEOUT_MS,
//       Guarded(this, [this](bool success, int32_t code, const std::string& message, const GetAvatarRsp& reply) {}));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/net/messages.h"

namespace Kivo {

class SSONetwork {
public:
  static constexpr const char* TAG = "SSONetwork";

  /// What every sender allows. It is the host that keeps the time: a request that it never answers never calls back.
  static constexpr int64_t TIMEOUT_MS = 30000;

  /// The code of a request that could not be handed to the host, or whose response object could not be read.
  static constexpr int32_t HOST_ERROR = -10001;

  /// On failure the reply is empty. Bytes that do not parse are logged, and still count as success.
  template <class T>
  using Callback = std::function<void(bool success, int32_t code, const std::string& message, const T& reply)>;

  /// For any thread; returns at once. `body` is a message or nullptr. The callback, which may be empty, runs at most
  /// once: on the main thread if the request was sent from there, otherwise on a pooled task.
  template <class T, class Body>
  static void SendRequest(std::string cmd, Body body, bool withoutLogin, int64_t timeout, Callback<T> callback) {
    Request request{.cmd = std::move(cmd), .withoutLogin = withoutLogin, .timeout = timeout};
    if constexpr (!std::is_null_pointer_v<Body>) request.body = std::make_shared<Body>(std::move(body));
    request.reply = std::make_shared<T>();
    request.callback = [callback = std::move(callback)](bool success, int32_t code, const std::string& message,
                                                        const Reply& reply) {
      if (callback) callback(success, code, message, static_cast<const T&>(*reply));
    };
    Send(std::move(request));
  }

  /// Requests on their way, to the host or back.
  static size_t UnansweredCount();

private:
  class Exchange;
  using Reply = std::shared_ptr<ServerMessage>;

  struct Request {
    std::string cmd;
    bool withoutLogin = false;
    int64_t timeout = 0;
    std::shared_ptr<const ServerMessage> body;
    Reply reply;
    Callback<Reply> callback;
  };

  static void Send(Request request);
};

}  // namespace Kivo
