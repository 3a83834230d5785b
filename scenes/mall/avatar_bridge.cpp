#include "scenes/mall/avatar_bridge.h"

#include "runtime/objects/alive_factory.h"

namespace Kivo {

void AvatarBridge::Init() {
  if (!s_instance) s_instance = AliveFactory::KeepAlive<AvatarBridge>();
}

}  // namespace Kivo
