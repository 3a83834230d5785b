// Takes the servers' pushes from the host and runs their listeners on the main thread. The host is asked for a type
// and subtype while at least one listener wants them. Owned by the World.
#pragma once

#include <map>
#include <mutex>

#include "engine/core/ordered_map.h"
#include "runtime/push/native_push_bridge.h"
#include "runtime/push/native_push_listener.h"

namespace Kivo {

class NativePushService {
public:
  /// Connects to the host and registers the module's own listeners, once.
  static void Init();

  /// After Init, on the main thread.
  static NativePushService& Instance();

  static std::string GetKey(int64_t type, int64_t subType);

  /// A listener that is registered again keeps its one place.
  void RegisterMsgType(int64_t type, int64_t subType, std::shared_ptr<NativePushListener> listener);
  void UnRegisterMsgType(int64_t type, int64_t subType, int32_t hashCode);

  /// For any thread. Listeners get an absent body as an empty one.
  void OnPush(int64_t type, int64_t subType, std::optional<Java::Bytes> msgBody);

private:
  using Listeners = OrderedMap<int32_t, std::shared_ptr<NativePushListener>>;

  /// Held for every look-up and change, since pushes arrive while start-up is still registering; never while posting
  /// or calling the host.
  std::mutex m_mutex;
  std::map<std::string, Listeners> m_listenerGroup;
  std::optional<NativePushBridge> m_nativePushBridge;
};

}  // namespace Kivo
