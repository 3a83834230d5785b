// What the camera controller knows of a character that it flies to: where it stands, and that the close-up has begun
// or ended. The plaza's characters implement it.
#pragma once

#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

class IFocusPlayer {
public:
  virtual ~IFocusPlayer() = default;
  virtual Vec3 FocusPosition() const = 0;
  /// At the end of a focus (true) and of an unfocus (false).
  virtual void OnFocusAnimEnd(bool isFocus) = 0;
};

}  // namespace Kivo
