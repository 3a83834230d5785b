// The host module "UserCenterBridge", through which the host drives the profile page. There is one, from the first
// opening of the page until the process ends. Calls go to the manager of the page that is in front, and without one do
// nothing.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "runtime/bridge/host_methods.h"
#include "runtime/bridge/velmor_callback.h"

namespace Kivo {

class UserCenterManager;

class UserCenterBridge {
public:
  static constexpr char Tag[] = "UserCenterBridge";

  /// Registers the module when it is first called.
  static UserCenterBridge& Instance();
  static void Expose(HostMethods<UserCenterBridge>& methods);
  /// The page's, which stays joined while another scene covers it.
  Ref<Scene> HostScene() const;

  void Join(UserCenterManager& manager);
  /// Does nothing when another manager has joined since.
  void Leave(UserCenterManager& manager);

private:
  /// Answers once: true when the character is there. `uin` 0 is the user; `identity` is an IdentityType.
  void InitAvatarNew(uint64_t uin, uint32_t identity, VelmorCallback<bool> callback);
  void ZoomAvatar(bool isZoomIn);
  void ZoomAvatarStep(float stepIndex, float stepSize);
  /// The share of the screen's height above the host's card when the page is at rest.
  void SetAvatarHeight(float heightRatio);
  /// The same while the page moves.
  void SetUIHeight(float heightRatio);
  void ResetAvatarRotate();

  // Hosts may still call these two, which change nothing and answer nothing.
  void InitAvatar(uint64_t uin, VelmorCallback<bool> callback);
  void SetIsZoomIn(bool /*isZoomIn*/) {}

  Ref<UserCenterManager> _manager;
};

}  // namespace Kivo
