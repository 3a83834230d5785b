// How the device is connected. Start-up makes the one instance, which asks the host, and registers it as the module
// "Network", through which the host reports changes.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/shared_event.h"
#include "runtime/namespaces.h"

namespace Kivo {

template <class Module>
class HostMethods;

class Network {
public:
  enum class Type : int32_t { None = 0, Mobile = 1, Wifi = 2 };

  Network();
  static void Expose(HostMethods<Network>& methods);

  /// Whatever the host last said, unchecked. For any thread.
  static Type ActiveType() { return s_activeType; }

  static void OnChanged(Type networkType);

  /// Raised on the main thread.
  static inline SharedEvent<Type> OnChange;

private:
  static inline std::atomic<Type> s_activeType = Type::None;
};

}  // namespace Kivo
