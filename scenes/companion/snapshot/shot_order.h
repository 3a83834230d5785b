// One picture that the host has asked for.
#pragma once

#include <cstdint>
#include <string>

#include "avatar/records/avatar_types.h"
#include "runtime/bridge/velmor_callback.h"

namespace Kivo {

/// The host's methods. Their names end up in those of the files.
enum class ShotKind { ShotAvatar, ShotAvatarWithCamera, ShotAvatarWithCameraAndGender, ShotAvatarWithCameraInQRCode };

inline constexpr char QR_CODE_CAMERA[] = "DoubleNest/RoomQRCodeShotCamera";

struct ShotOrder {
  ShotKind kind;
  /// 0 for the user's own avatar.
  int64_t uid;
  int maleAnimationId;
  int femaleAnimationId;
  /// Empty for the kind's own camera.
  std::string cameraPath;
  int width;
  int height;
  VelmorCallback<std::string> callback;

  bool IsInRoom() const { return kind == ShotKind::ShotAvatarWithCameraInQRCode; }
  int AnimationId(Gender gender) const { return gender == Gender::Male ? maleAnimationId : femaleAnimationId; }
  std::string CameraAsset() const;
  std::string SavePath(Gender gender) const;

  /// Only the first answer reaches the host.
  void Answer(const std::string& path);

  std::string ToString() const;
};

}  // namespace Kivo
