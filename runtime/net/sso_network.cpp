#include "runtime/net/sso_network.h"

#include <google/protobuf/message.h>

#include <atomic>

#include "engine/core/error.h"
#include "engine/core/thread.h"
#include "runtime/bridge/caller_thread.h"
#include "runtime/dispatch/native_handler.h"
#include "runtime/log/log.h"
#include "runtime/net/android_sso_network.h"

namespace Kivo {
namespace {

/// Exchanges that have not been answered, on any thread.
constinit std::atomic<size_t> s_unanswered = 0;

const ISSONetwork& Impl() {
  static const ISSONetwork* const impl = new AndroidSSONetwork;
  return *impl;
}

}  // namespace

/// One request on its way, owned by whichever step has it at the moment.
class SSONetwork::Exchange : public std::enable_shared_from_this<Exchange> {
public:
  explicit Exchange(Request request) : m_request(std::move(request)) { ++s_unanswered; }
  ~Exchange() {
    if (!m_answered) --s_unanswered;
  }

  void Serialize() {
    std::string data = m_request.body ? m_request.body->SerializePartialAsString() : "";
    m_request.body = nullptr;
    NativeHandler::Post([self = shared_from_this(), data = std::move(data)] { self->HandOver(data); });
  }

private:
  void HandOver(const std::string& data) {
    try {
      Impl().SendRequest(m_request.cmd, data, m_request.withoutLogin, m_request.timeout,
                         std::bind_front(&Exchange::Answer, shared_from_this()));
    } catch (...) {
      const ErrorReport error = Describe(std::current_exception());
      Log::e(TAG, "failed send request, cmd: {0}, exception: {1}", m_request.cmd, error);
      Answer(false, HOST_ERROR, error.message, "");
    }
  }

  void Answer(bool success, int32_t code, const std::string& message, const std::string& data) {
    // A host may answer and then throw, or the other way round.
    if (m_answered.exchange(true)) return;
    --s_unanswered;
    // Java may hold the proxy, and with it this object, for long after.
    const Reply reply = std::move(m_request.reply);
    const Callback<Reply> callback = std::exchange(m_request.callback, nullptr);
    try {
      if (success) ParseMessage(data, *reply);
    } catch (...) {
      Log::e(TAG, "failed parse protobuffer, type: {0}, exception: {1}", MessageTypeName(*reply),
             Describe(std::current_exception()));
    }
    callback(success, code, message, reply);
  }

  Request m_request;
  std::atomic<bool> m_answered = false;
};

size_t SSONetwork::UnansweredCount() { return s_unanswered; }

void SSONetwork::Send(Request request) {
  request.callback = CallerThread::Bind(std::move(request.callback));
  const auto exchange = std::make_shared<Exchange>(std::move(request));
  if (IsMainThread()) {
    RunInBackground([exchange] { exchange->Serialize(); });
  } else {
    exchange->Serialize();
  }
}

}  // namespace Kivo
