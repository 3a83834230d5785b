// The hand-over of a request's bytes to a Java host, below SSONetwork.
#pragma once

#include <functional>

#include "engine/java/value.h"
#include "runtime/namespaces.h"

namespace Kivo {

class ISSONetwork {
public:
  /// Runs on a thread of the host's choosing.
  using Callback = std::function<void(bool success, int32_t code, const std::string& message, const std::string& data)>;

  virtual ~ISSONetwork() = default;
  virtual void SendRequest(const std::string& cmd, const std::string& data, bool withoutLogin, int64_t timeout,
                           Callback callback) const = 0;
};

class AndroidSSONetwork : public ISSONetwork {
public:
  AndroidSSONetwork();

  void SendRequest(const std::string& cmd, const std::string& data, bool withoutLogin, int64_t timeout,
                   Callback callback) const override;

private:
  Java::Object m_ssoClass;
};

}  // namespace Kivo
