/*
 * Groups the registered listeners by type and subtype and hands each push to the members of its
 * group. The host is told, through the bridge, when a key gains its first listener and when it
 * loses its last. A push copies its group under the mutex and then posts one main-thread task for
 * each listener. Init must run before Instance, which throws when the service does not exist.
 */
#include "runtime/push/native_push_service.h"

#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "runtime/push/plaza_push_listeners.h"

namespace Kivo {
namespace {

constexpr const char* TAG = "NativePushService";

}  // namespace

void NativePushService::Init() {
  if (World::FindService<NativePushService>()) return;
  NativePushService& service = World::Service<NativePushService>();
  service.m_nativePushBridge.emplace(service);
  const std::shared_ptr<NativePushListener> listeners[] = {std::make_shared<UpdateStatePushListener>(),
                                                           std::make_shared<MissionCompletePushListener>()};
  // A host that refuses one type may still take the other.
  for (const auto& listener : listeners) listener->RegisterMsg();
}

NativePushService& NativePushService::Instance() {
  NativePushService* service = World::FindService<NativePushService>();
  if (!service) ThrowNullReference(typeid(NativePushService));
  return *service;
}

// For example, type 3842 with subtype 4 gives "3842_4".
std::string NativePushService::GetKey(int64_t type, int64_t subType) { return Format("{0}_{1}", type, subType); }

void NativePushService::RegisterMsgType(int64_t type, int64_t subType, std::shared_ptr<NativePushListener> listener) {
  Log::i(TAG, "RegisterMsgType(enter)");
  const int32_t hashCode = listener->HashCode();

  std::unique_lock lock(m_mutex);
  // try_emplace keeps an existing group and reports whether a new one was made; that report
  // decides below whether the host is called.
  const auto [group, isFirst] = m_listenerGroup.try_emplace(GetKey(type, subType));
  group->second[hashCode] = std::move(listener);
  const size_t keyCount = m_listenerGroup.size();
  lock.unlock();

  if (!isFirst) {
    Log::i(TAG,
           "RegisterMsgType(): not the first time Register -> type = {0}, subType = {1}, listenerGroup.length = {2}",
           type, subType, keyCount);
    return;
  }
  Log::i(TAG, "RegisterMsgType(): first Register -> type = {0}, subType = {1}, listenerGroup.length = {2}", type,
         subType, keyCount);
  NativePushBridge::RegisterMsgType(type, subType);
}

void NativePushService::UnRegisterMsgType(int64_t type, int64_t subType, int32_t hashCode) {
  Log::i(TAG, "UnRegisterMsgType(): enter-> type = {0}, subType = {1}, hashCode = {2}", type, subType, hashCode);

  std::shared_ptr<NativePushListener> removed;  // Outlasts the lock: this may be the end of it.
  std::unique_lock lock(m_mutex);
  const auto group = m_listenerGroup.find(GetKey(type, subType));
  if (group == m_listenerGroup.end()) return;
  // An unknown hash code yields null and erases nothing. The group then still has members, since
  // an emptied one is dropped under this same lock, so the host is not told.
  removed = group->second.value_or(hashCode);
  group->second.erase(hashCode);
  if (!group->second.empty()) return;
  m_listenerGroup.erase(group);
  lock.unlock();

  NativePushBridge::UnRegisterMsgType(type, subType);
}

void NativePushService::OnPush(int64_t type, int64_t subType, std::optional<Java::Bytes> msgBody) {
  std::unique_lock lock(m_mutex);
  const size_t keyCount = m_listenerGroup.size();
  const auto group = m_listenerGroup.find(GetKey(type, subType));
  // The copy holds its own shared_ptrs, so a listener removed from now on stays alive and still
  // gets this push.
  const Listeners listeners = group == m_listenerGroup.end() ? Listeners() : group->second;
  lock.unlock();

  Log::i(TAG, "OnPush(*): enter-> type = {0}, subType = {1}, msgBody.Length={2}, listenerGroup.length = {3}", type,
         subType, msgBody ? std::to_string(msgBody->data.size()) : "", keyCount);
  if (listeners.empty()) return;

  Log::d(TAG, "OnPush(*): _listenerGroup.TryGetValue() = true, listenerDic.length={0}", listeners.size());
  // One immutable string serves all the tasks. The bytes are moved out here, so their length has
  // to be logged before this.
  const auto body = std::make_shared<const std::string>(msgBody ? std::move(msgBody->data) : "");
  for (const auto& [hashCode, listener] : listeners) {
    Log::d(TAG, "OnPush(*): Post => listenerPair.key(hashcode) ={0}", hashCode);
    // On the main thread the listener runs inside this loop, which its failure must not end.
    MainHandler::Post([listener, body] { Contain([&] { listener->OnPush(*body); }); });
  }
}

}  // namespace Kivo
