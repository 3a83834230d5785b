// The component of the plaza's picture camera, "StatePlaza/ShotStateCamera". For a motion whose camera the remote
// configuration does not place, it steps the camera back along its own forward axis, CameraMoveDistance at a time and
// MaxLoopCount times at most, until the avatar no longer reaches the border of a 1024 x 1024 test picture: so the
// picture always has a clear border, unless the avatar still touches it after the last step. Main thread only.
#pragma once

#include <array>

#include "engine/io/image.h"
#include "engine/render/camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class BoarderDetectShotCamera : public Component {
public:
  static constexpr char TAG[] = "ShotAvatarCamera";
  static constexpr float CameraMoveDistance = 4;
  static constexpr int MaxLoopCount = 5;
  static constexpr int CHECK_SIZE = 1024;

  Ref<Camera> _Camera;

  /// Returns the number of steps back.
  int DoRelocate();

  /// The pixels on the picture's outermost ring that are not fully transparent. The ring is the same either way up,
  /// and so is alpha whether colours are multiplied by it or not: a picture as the device holds it will do.
  static int CheckOpaqueBorders(const Image& picture);

private:
  /// Those of the camera's test picture. Only its ring is drawn and read: the rows at the top and the bottom, and the
  /// columns between them at the left and the right.
  int CountOpaqueBorders();

  /// The ring's four parts as the device holds them, kept from one step to the next.
  std::array<Image, 4> m_ring;
};

}  // namespace Kivo
