#include "runtime/push/native_push_bridge.h"

#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/push/native_push_callback.h"
#include "runtime/push/native_push_service.h"

namespace Kivo {

NativePushBridge::NativePushBridge(NativePushService& nativePushService) : m_nativePushService(nativePushService) {
  VelmorBridge::RegisterModule("NativePushBridge", this);
  // A host may keep the callback and then throw, which is the end of this object. The service lasts until stopping has
  // disarmed the proxy.
  NativePushCallback::SetPushCallback(std::bind_front(&NativePushService::OnPush, &nativePushService));
}

void NativePushBridge::Expose(HostMethods<NativePushBridge>& methods) {
  methods.Add("RegisterMsgType", &NativePushBridge::RegisterMsgType);
  methods.Add("UnRegisterMsgType", &NativePushBridge::UnRegisterMsgType);
  methods.Add("OnPush", &NativePushBridge::OnPush);
}

void NativePushBridge::RegisterMsgType(int64_t type, int64_t subType) {
  NativeBridge::Call("Push", "registerType", type, subType);
}

void NativePushBridge::UnRegisterMsgType(int64_t type, int64_t subType) {
  NativeBridge::Call("Push", "unregisterType", type, subType);
}

void NativePushBridge::OnPush(int64_t type, int64_t subType, std::optional<Java::Bytes> msgBody) const {
  m_nativePushService.OnPush(type, subType, std::move(msgBody));
}

}  // namespace Kivo
