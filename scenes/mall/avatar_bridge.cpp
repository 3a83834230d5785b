#include "scenes/mall/avatar_bridge.h"

#include "runtime/bridge/native_bridge.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/objects/alive_factory.h"

namespace Kivo {

void AvatarBridge::Init() {
  if (!s_instance) s_instance = AliveFactory::KeepAlive<AvatarBridge>();
}

void AvatarBridge::GetSelfInfo(const NativeCallback<SelfInfo>& callback) {
  NativeBridge::Call("AvatarModule", "getSelfInfo", NativeCallback<SelfInfo>([callback](SelfInfo info) {
                       MainHandler::Post([callback, info = std::move(info)] { callback(info); });
                     }));
}

}  // namespace Kivo
