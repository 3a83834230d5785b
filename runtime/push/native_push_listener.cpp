/*
 * Numbers every listener at construction and registers or removes it under the pair its subclass
 * returns.
 */
#include "runtime/push/native_push_listener.h"

#include <atomic>

#include "runtime/push/native_push_service.h"

namespace Kivo {
namespace {

std::atomic<int32_t> s_lastHashCode = 0;

}  // namespace

NativePushListener::NativePushListener() : m_hashCode(++s_lastHashCode) {}

void NativePushListener::RegisterMsg() {
  const auto [type, subType] = RegisterMsgType();
  NativePushService::Instance().RegisterMsgType(type, subType, shared_from_this());
}

// RegisterMsgType is asked again here, so it must return the same pair as at registration.
void NativePushListener::UnRegisterMsg() {
  const auto [type, subType] = RegisterMsgType();
  NativePushService::Instance().UnRegisterMsgType(type, subType, m_hashCode);
}

}  // namespace Kivo
