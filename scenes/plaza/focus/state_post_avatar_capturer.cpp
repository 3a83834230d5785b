/*
 * Photographs one avatar through a temporary camera and writes the result as a PNG. The
 * constructor starts a download that fills configMap. Shot checks its input, freezes the pose,
 * creates the camera, then looks up the current motion in the map: an entry places the camera,
 * otherwise the template's detector does. Until the download arrives the map is empty, so shots
 * take the detector's way. A ShotScope in Shot removes the camera and restarts the animator on
 * every return.
 */
#include "scenes/plaza/focus/state_post_avatar_capturer.h"

#include <filesystem>

#include "avatar/model/animation/grole_animator.h"
#include "avatar/model/grole_game_object_extensions.h"
#include "engine/animation/animator.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "runtime/config/united_config.h"
#include "runtime/log/log.h"
#include "scenes/plaza/focus/boarder_detect_shot_camera.h"

namespace Kivo {
namespace {

/// Undoes what a shot has changed, on every way out.
struct ShotScope {
  Ref<Node> camera;
  // Set only when Shot itself switched the animator off, so one that was already disabled stays
  // disabled afterwards.
  Ref<Animator> animator;

  ~ShotScope() {
    if (camera) camera->DestroyNow();
    if (animator) animator->SetEnabled(true);
  }
};

}  // namespace

std::string ShotCameraConfig::ToString() const {
  return Format("position:x={0},y={1},z={2};", position.x, position.y, position.z) +
         Format("rotation:x={0},y={1},z={2};", rotation.x, rotation.y, rotation.z) +
         Format("fieldOfView:{0},motionId:{1}", fieldOfView, motion);
}

StatePostAvatarCapturer::StatePostAvatarCapturer() {
  // The callback holds the map's shared pointer and not `this`, so a late answer still has a live
  // map to write to.
  UnitedConfig::Download<std::optional<std::vector<ShotCameraConfig>>>(
      CONFIG_GROUP, [configs = configMap](std::optional<std::vector<ShotCameraConfig>> list) {
        if (!list) return Log::i(TAG, "loadConfig failed");
        Log::i(TAG, "loadConfig success");
        // try_emplace leaves an existing key alone: of two entries for motion "12", the earlier
        // one counts.
        for (const ShotCameraConfig& config : *list) configs->try_emplace(config.motion, config);
      });
}

bool StatePostAvatarCapturer::Shot(const Ref<Node>& role, const std::string& fileSaveName, const std::vector<int>& size,
                                   bool needChangeLayer, const std::string& cameraPath, const std::string& layerName) {
  Log::i(TAG, "Shot. {0}", fileSaveName);
  // The checks come first, so that a shot of nothing leaves everything as it was.
  // The host's path is a whole one: a relative path would land in the process's folder, and the system would take
  // one with a NUL cut short.
  const bool isPath = fileSaveName.find('\0') == std::string::npos && std::filesystem::path(fileSaveName).is_absolute();
  // `size` is indexed further down without another check, so this test has to stay ahead of it.
  if (!role || !isPath || !GRoleShotManager::IsPictureSize(size)) {
    Log::e(TAG, "Shot. input param error.");
    return false;
  }
  // From here on a false return also leaves the avatar on the new layer, so the caller has to
  // restore it whatever the result.
  if (needChangeLayer) GRoleGameObjectExtensions::SetLayerRecursively(*role, Layers::Find(layerName));
  ShotScope scope;
  if (const Ref<Animator> animator = role->FindComponent<Animator>(); animator && animator->IsEnabled()) {
    // The avatar holds its pose.
    animator->SetEnabled(false);
    scope.animator = animator;
  }

  scope.camera = Resources::Instantiate(cameraPath, role);
  if (!scope.camera) {
    Log::e(TAG, "Shot. cameraObj is null.");
    return false;
  }
  const Ref<Camera> camera = scope.camera->FindComponent<Camera>();
  if (!camera) {
    Log::e(TAG, "Shot. camera is null.");
    return false;
  }
  // Without a layer change the template's own mask stays in force.
  if (needChangeLayer) camera->layerMask = Layers::Mask(layerName);

  const Ref<Pellix::GRoleAnimator> player = role->FindComponent<Pellix::GRoleAnimator>();
  // The map is keyed by text, so the id is turned into plain decimal: 12 finds "12" but not "012".
  const std::string motionId = player ? std::to_string(player->CurrentAnimationId()) : "";
  Log::i(TAG, "shot motionId:{0}", motionId);
  Node& eye = *scope.camera;
  if (const auto entry = configMap->find(motionId); entry != configMap->end()) {
    const ShotCameraConfig& config = entry->second;
    Log::i(TAG, "have camera config:{0}", config.ToString());
    eye.SetLocalPosition({config.position.x, config.position.y, config.position.z});
    eye.SetLocalEuler({config.rotation.x, config.rotation.y, config.rotation.z});
    camera->fieldOfView = config.fieldOfView;
  } else {
    Log::i(TAG, "relocate start");
    const int64_t start = WallClock::NowMs();
    // A template without the detector is no error: the picture is taken from where the template
    // put the camera.
    if (const Ref<BoarderDetectShotCamera> detect = eye.FindComponent<BoarderDetectShotCamera>()) {
      detect->_Camera = camera;
      detect->DoRelocate();
    }
    Log::i(TAG, "relocate start end,time  cost: {0}", WallClock::NowMs() - start);
  }

  try {
    const Image picture = Graphics::Photograph(*camera, {size[0], size[1], SAMPLES});
    const std::filesystem::path file = fileSaveName;
    // The folder is not created here. A missing one takes the same way out as a failed render or
    // write: a log line and false.
    if (!std::filesystem::is_directory(file.parent_path())) {
      throw Error("no folder for " + fileSaveName);
    }
    WriteFile(file, EncodePng(picture));
    return true;
  } catch (const std::exception& error) {
    Log::e(TAG, "Shot. save exception: {0}", error.what());
    return false;
  }
}

}  // namespace Kivo
