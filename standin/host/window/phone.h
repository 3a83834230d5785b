// The phone's screen: the framebuffer that the module draws into, shown in the window's top left corner. The mouse
// over it is a finger, and what is typed while no field of the panel has the keyboard goes to the module.
#pragma once

#include "standin/host/window/screen_texture.h"

namespace Standin {

class Phone {
public:
  Phone(int width, int height);
  Phone(const Phone&) = delete;
  ~Phone();

  void RunFrame(float seconds) const;

  /// Shows the screen as large as fits into `room`, and returns that size.
  ImVec2 Show(ImVec2 room) const;

private:
  const ScreenTexture m_screen;
  unsigned m_framebuffer = 0;
};

}  // namespace Standin
