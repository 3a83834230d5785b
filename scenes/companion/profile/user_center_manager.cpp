// The manager's life with its page.
#include "scenes/companion/profile/user_center_manager.h"

#include "avatar/model/rotate_avatar.h"
#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/user_center_bridge.h"

namespace Kivo {
namespace {

// The character is large and alone, so its shadows can be fine.
constexpr float SHADOW_DISTANCE = 11.5f;
constexpr int SHADOW_RESOLUTION = 4096;

}  // namespace

void UserCenterManager::OnCreate() {
  Log::x(Tag, "", "OnCreate");
  _mainCamera = Camera::Main();
  Log::x(Tag, "width: {0}, height: {1}", "OnCreate", Screen::Current().Width(), Screen::Current().Height());
  InitViewLookSetting();
  UserCenterBridge::Instance().Join(*this);
}

void UserCenterManager::OnEnable() {
  Log::x(Tag, "", "OnEnable");
  _isSceneActive = true;
  // Joins again because disabling may have left the bridge; on the first opening this merely
  // repeats the join made in OnCreate.
  UserCenterBridge::Instance().Join(*this);
  Quality::Current().Settings().shadowDistance = SHADOW_DISTANCE;
  Quality::Current().Settings().shadowResolution = SHADOW_RESOLUTION;
}

void UserCenterManager::OnStart() {
  Log::x(Tag, "", "OnStart");
  Log::i(Tag, "current resolution: {0} x {1}", Screen::Current().viewWidth, Screen::Current().viewHeight);
}

void UserCenterManager::OnLateFrame() {
  // The exchange stands first so that the request for one frame is used up even while the lasting
  // flag is set. In the other order, short-circuiting would leave it pending for a further frame.
  if (std::exchange(m_needRefreshHeight, false) || m_needRefreshHeighting) SetGRoleHeight(_heightRatio);
}

void UserCenterManager::OnDisable() {
  CancelCalls(RETRY_CALL);
  LeavePage();
  StopAvatarAnimation();
}

void UserCenterManager::LeavePage() {
  Log::x(Tag, "", "OnDisable");
  // From here on CreateAvatar refuses to make an avatar, so a load that reaches it while the page
  // is inactive is answered false.
  _isSceneActive = false;
  _isPlayingCasualAction = false;
  // Behind another scene the page is still the host's: its calls wait for it (host_call.h).
  if (!GetNode().IsCovered()) UserCenterBridge::Instance().Leave(*this);
}

void UserCenterManager::OnDestroy() {
  Log::x(Tag, "", "OnDestroy");
  // The routine was not started on this component and would outlive it, so it is stopped here
  // before the open callbacks get their false.
  m_loadRoutine.Stop();
  FinishRequest(false);
}

void UserCenterManager::InternalResetAvatarRotate() {
  const Ref<RotateAvatar> rotateAvatar = Scenes::FindComponent<RotateAvatar>();
  if (!rotateAvatar) return Log::d(Tag, "rotateAvatar obj is null");
  rotateAvatar->ResetRotate();
}

}  // namespace Kivo
