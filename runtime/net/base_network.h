// A simpler form of SSONetwork: no login, the usual time-out, a line in the log, and one of two callbacks, always on
// the main thread.
#pragma once

#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "runtime/net/sso_network.h"

namespace Kivo {

template <class T>
using OnSuccess = std::function<void(const T& data)>;
using OnError = std::function<void(int32_t errorCode, const std::string& errorMsg)>;

class BaseNetwork {
public:
  static constexpr const char* TAG = "BaseNetwork";

  /// Both callbacks must be given.
  template <class T, class Body>
  static void SendRequest(std::string cmd, Body request, OnSuccess<T> onSuccess, OnError onError) {
    const auto onReply = [onSuccess, onError](bool success, int32_t code, const std::string& message, const T& reply) {
      if (success) {
        Log::i(TAG, "{0} Success\n", MessageTypeName(reply));
        MainHandler::Post([onSuccess, reply] { onSuccess(reply); });
      } else {
        Log::e(TAG, "{0} Fail {1} {2}", MessageTypeName(reply), code, message);
        MainHandler::Post([onError, code, message] { onError(code, message); });
      }
    };
    SSONetwork::SendRequest<T>(std::move(cmd), std::move(request), true, SSONetwork::TIMEOUT_MS, onReply);
  }
};

}  // namespace Kivo
