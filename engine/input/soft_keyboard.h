// What the host says of the on-screen keyboard; a service of the world. An Android host makes room for the keyboard
// itself, and says nothing.
#pragma once

namespace Velmor {

struct SoftKeyboard {
  /// In the pixels in which the picture is drawn; 0 while it is hidden.
  float height = 0;
};

}  // namespace Velmor
