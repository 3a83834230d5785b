// The mall's host module, "AvatarBridge". Start-up creates it on the kept-alive object, so the host can reach it
// whether or not the mall is open.
#pragma once

#include "engine/core/component.h"
#include "runtime/bridge/velmor_bridge.h"

namespace Kivo {

class AvatarBridge : public Component {
public:
  static void Init();
  static AvatarBridge& Instance() { return *s_instance; }
  static void Expose(HostMethods<AvatarBridge>& /*methods*/) {}

private:
  static inline Ref<AvatarBridge> s_instance;
};

}  // namespace Kivo
