/*
 * Passes the host's calls on to one joined manager. The first use creates the module and registers
 * it, and the host then reaches it by the method names bound here. Forwarding calls check for a
 * manager first; managers join and leave as their pages come and go, and the latest to join gets
 * the calls.
 */
#include "scenes/companion/profile/user_center_bridge.h"

#include "runtime/bridge/velmor_bridge.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/user_center_manager.h"

namespace Kivo {

UserCenterBridge& UserCenterBridge::Instance() {
  // Registration sits in the static's initializer, so it happens once, even when threads race to
  // make the first call.
  static const std::shared_ptr<UserCenterBridge> bridge = [] {
    auto created = std::make_shared<UserCenterBridge>();
    VelmorBridge::RegisterModule("UserCenterBridge", created);
    return created;
  }();
  return *bridge;
}

void UserCenterBridge::Expose(HostMethods<UserCenterBridge>& methods) {
  methods.Add("InitAvatar", &UserCenterBridge::InitAvatar);
  methods.Add("InitAvatarNew", &UserCenterBridge::InitAvatarNew);
  methods.Add("ZoomAvatar", &UserCenterBridge::ZoomAvatar);
  methods.Add("ZoomAvatarStep", &UserCenterBridge::ZoomAvatarStep);
  methods.Add("SetIsZoomIn", &UserCenterBridge::SetIsZoomIn);
  methods.Add("ResetAvatarRotate", &UserCenterBridge::ResetAvatarRotate);
  methods.Add("SetAvatarHeight", &UserCenterBridge::SetAvatarHeight);
  methods.Add("SetUIHeight", &UserCenterBridge::SetUIHeight);
}

Ref<Scene> UserCenterBridge::HostScene() const { return _manager ? _manager->GetNode().GetScene() : nullptr; }

void UserCenterBridge::Join(UserCenterManager& manager) { _manager = manager; }

void UserCenterBridge::Leave(UserCenterManager& manager) {
  // A page that closes after its successor has opened must not cut the successor off, so only the
  // joined manager can clear the reference.
  if (_manager.Get() == &manager) _manager = nullptr;
}

void UserCenterBridge::InitAvatar(uint64_t uin, VelmorCallback<bool> /*callback*/) {
  Log::x(Tag, "init avatar with {0}", "InitAvatar", uin);
}

void UserCenterBridge::InitAvatarNew(uint64_t uin, uint32_t identity, VelmorCallback<bool> callback) {
  Log::x(Tag, "init avatar with {0} ,identity: {1}", "InitAvatarNew", uin, identity);
  // With no page the callback gets an immediate false, so that the host is not left waiting for an
  // answer.
  if (!_manager) return CallIfSet(callback, false);
  _manager->InternalInitAvatar(uin, static_cast<IdentityType>(identity), std::move(callback));
}

void UserCenterBridge::ZoomAvatar(bool isZoomIn) {
  Log::x(Tag, "zoom avatar with {0}", "ZoomAvatar", isZoomIn);
  if (_manager) _manager->InternalZoomAvatar(isZoomIn);
}

// The two numbers are only logged. The call itself ends the hold that a zoom's transition has on
// the motion.
void UserCenterBridge::ZoomAvatarStep(float stepIndex, float stepSize) {
  Log::x(Tag, "zoom avatar with stepIndex {0}, stepSize {1}", "ZoomAvatarStep", stepIndex, stepSize);
  if (_manager) _manager->InternalZoomAvatarStep();
}

void UserCenterBridge::ResetAvatarRotate() {
  if (_manager) _manager->InternalResetAvatarRotate();
}

void UserCenterBridge::SetAvatarHeight(float heightRatio) {
  Log::x(Tag, "SetAvatarHeight {0}", "SetAvatarHeight", heightRatio);
  if (_manager) _manager->SetInitAvatarHeight(heightRatio);
}

void UserCenterBridge::SetUIHeight(float heightRatio) {
  Log::x(Tag, "SetUIHeight {0}", "SetUIHeight", heightRatio);
  if (_manager) _manager->SetAvatarHeight(heightRatio);
}

}  // namespace Kivo
