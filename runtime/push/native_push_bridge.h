// The host's side of push dispatch: subscriptions go out through it and pushes come in. It is also the module
// "NativePushBridge". Owned by NativePushService.
#pragma once

#include "engine/core/ref.h"
#include "engine/java/value.h"
#include "runtime/namespaces.h"

namespace Kivo {

class NativePushService;
template <class Module>
class HostMethods;

class NativePushBridge : public Object {
public:
  /// From here on the host may push.
  explicit NativePushBridge(NativePushService& nativePushService);
  static void Expose(HostMethods<NativePushBridge>& methods);

  static void RegisterMsgType(int64_t type, int64_t subType);
  static void UnRegisterMsgType(int64_t type, int64_t subType);

  void OnPush(int64_t type, int64_t subType, std::optional<Java::Bytes> msgBody) const;

private:
  NativePushService& m_nativePushService;
};

}  // namespace Kivo
