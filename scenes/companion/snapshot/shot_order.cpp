/*
 * Works out what an order leaves open, namely its camera and its file, and hands the result to the
 * host.
 */
#include "scenes/companion/snapshot/shot_order.h"

#include <filesystem>
#include <utility>

#include "engine/core/device.h"
#include "kit/snapshot/shot_cameras.h"
#include "scenes/companion/host_calls.h"

namespace Kivo {

std::string ShotOrder::CameraAsset() const {
  if (!cameraPath.empty()) return cameraPath;
  return IsInRoom() ? QR_CODE_CAMERA : ShotCameras::DEFAULT;
}

std::string ShotOrder::SavePath(Gender gender) const {
  // With animation 12, a ShotAvatar order is saved as "12_ShotAvatar.png" in the data folder.
  return std::filesystem::path(Device::Current().dataPath) / Format("{0}_{1}.png", AnimationId(gender), kind);
}

// The callback is taken out before it is called, so a second answer finds none.
void ShotOrder::Answer(const std::string& path) { CallIfSet(std::exchange(callback, nullptr), path); }

std::string ShotOrder::ToString() const {
  const bool byGender = IsInRoom() || kind == ShotKind::ShotAvatarWithCameraAndGender;
  const std::string animations = Format(byGender ? "{0}:{1}" : "{0}", maleAnimationId, femaleAnimationId);
  return Format("{0} {1}:{2}: callback:{3}", IsInRoom() ? kind : ShotKind::ShotAvatar, uid, animations,
                CallbackText(callback));
}

}  // namespace Kivo
