// The host module "AvatarShotBridge", which renders avatars to PNG files in the data folder. Each call answers once:
// with the file's full path, or with the empty text when there is no picture, for whatever reason.
//
// The calls share one avatar, so they run one at a time, in the order of arrival; each needs "AvatarShotScene" to be
// the active scene when its turn comes. The bridge lives on the kept-alive object, and outlives that scene.
#pragma once

#include <deque>

#include "runtime/bridge/velmor_bridge.h"
#include "runtime/scenes/scene_helper.h"
#include "scenes/companion/snapshot/avatar_shot_scene.h"

namespace Kivo {

class AvatarShotBridge : public Component {
public:
  static constexpr char TAG[] = "AvatarShotBridge";
  static constexpr char targetSceneName[] = "AvatarShotScene";

  static void Init();
  static AvatarShotBridge& Instance() { return *s_instance; }
  static void Expose(HostMethods<AvatarShotBridge>& methods);
  Ref<Scene> HostScene() const { return SceneHelper::NewestScene(targetSceneName); }

  // `uid` 0 is the user. The avatar takes the last pose of the animation; with id 0 it stands idle. An empty
  // `cameraPath` means the usual camera.
  void ShotAvatar(int64_t uid, int animationId, VelmorCallback<std::string> callback);
  void ShotAvatarWithCamera(int64_t uid, int animationId, std::string cameraPath, int width, int height,
                            VelmorCallback<std::string> callback);
  void ShotAvatarWithCameraAndGender(int64_t uid, int maleAnimationId, int femaleAnimationId, std::string cameraPath,
                                     int width, int height, VelmorCallback<std::string> callback);
  /// The avatar as the card of a QR code shows it, in the light of the snapshot room.
  void ShotAvatarWithCameraInQRCode(int64_t uid, int width, int height, VelmorCallback<std::string> callback);

private:
  void Enqueue(ShotOrder order);
  Routine RunOrders();

  static inline Ref<AvatarShotBridge> s_instance;

  /// The first is the one that is running.
  std::deque<ShotOrder> m_orders;
};

}  // namespace Kivo
