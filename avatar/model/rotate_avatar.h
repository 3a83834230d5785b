// Sits on the avatar of the profile page, and turns it about its own vertical axis as the first finger drags sideways.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RotateAvatar : public Component {
public:
  /// Degrees for each pixel of a drag, times the frame's seconds.
  float rotateSpeed = 25;

  /// In the next frame, turns the avatar back to how it stood when this started.
  void ResetRotate() { isReset = true; }

protected:
  void OnStart() override;
  void OnFrame() override;

private:
  Quat originalRotation;
  bool isReset = false;
};

}  // namespace Kivo
