/*
 * Builds the snapshot scene's light and colour volume and hands both to its component, which turns
 * them off during room shots, and registers the camera that QR-code orders use when they name
 * none.
 */
#include "scenes/companion/snapshot/snapshot_layout.h"

#include "kit/snapshot/shot_cameras.h"
#include "scenes/companion/key_light.h"
#include "scenes/companion/snapshot/avatar_shot_scene.h"

namespace Kivo {

void BuildAvatarShotScene(Scene& scene) {
  const auto shotScene = Node::Create("AvatarShotScene")->AddComponent<AvatarShotScene>();
  shotScene->mainLight = AddKeyLight(scene);
  shotScene->volume = Node::Create("Volume")->AddComponent<PostVolume>();
  shotScene->volume->profile.colorAdjustments.saturation = 1.05f;  // Snapshots are mostly shown small.
}

void RegisterSnapshotResources() { RegisterShotCamera(QR_CODE_CAMERA, {.bottom = -0.12f, .top = 1.62f}); }

}  // namespace Kivo
