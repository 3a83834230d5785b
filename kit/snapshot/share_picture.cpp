/*
 * Plays the share animation for the avatar's gender and takes the picture in the animator's
 * callback, then reports the path, or an empty text if the shot failed.
 */
#include "kit/snapshot/share_picture.h"

#include "avatar/assets/display_poses.h"
#include "engine/core/device.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "runtime/log/log.h"

namespace Kivo::RoleUtils {
namespace {

constexpr int SIDE = 880;

}  // namespace

void SaveAvatarSharePng(GRole& role, std::function<void(const std::string& path)> onDone) {
  const Ref<Node> node = role.GetNode();
  // Holds the node, the shoe offset and `onDone` by value, so it does not depend on the `role`
  // reference when it runs. The offset raises the camera.
  const auto shoot = [node, lift = role.GetShoeOffset(), onDone = std::move(onDone)](bool /*posed*/) {
    const std::string path = Device::Current().dataPath + "/roleShareShot.png";
    const bool written =
        GRoleShotManager::Instance().Shot(node, path, {SIDE, SIDE}, true, ShotCameras::AVATAR, ROLE_LAYER, lift, false);
    Kivo::Log::d("RoleUtils", "SaveAvatarSharePng finished {0}", path);
    CallIfSet(onDone, written ? path : "");
  };
  role.animator->PlayFillAnimation(GetAvatarShareAnimationId(role.GetGender()), 0, nullptr, shoot);
}

}  // namespace Kivo::RoleUtils
