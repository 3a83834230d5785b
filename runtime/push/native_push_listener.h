// The base of whatever wants one kind of server push. Make it with make_shared: the service keeps it alive while it is
// registered.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/net/messages.h"

namespace Kivo {

class NativePushListener : public std::enable_shared_from_this<NativePushListener> {
public:
  static constexpr int64_t TypeNormal = 3840;
  static constexpr int64_t TypeSys = 3841;
  /// Server-to-client events.
  static constexpr int64_t TypeS2c = 3842;
  static constexpr int64_t SubType = 4;

  NativePushListener();
  NativePushListener(const NativePushListener&) = delete;
  virtual ~NativePushListener() = default;

  /// The type and subtype that this listener wants.
  virtual std::pair<int64_t, int64_t> RegisterMsgType() = 0;

  /// On the main thread. The body is the bare message of the subtype.
  virtual void OnPush(const std::string& msgBody) = 0;

  void RegisterMsg();
  void UnRegisterMsg();

  /// No two listeners have the same.
  int32_t HashCode() const { return m_hashCode; }

  /// Throws Error for a body that does not parse.
  template <class T>
  static T ParseMsg(const std::string& msgBody) {
    T message;
    ParseMessage(msgBody, message);
    return message;
  }

private:
  const int32_t m_hashCode;
};

}  // namespace Kivo
