// An SDL window with an OpenGL ES 3 context made through EGL, as a phone's view has, and Dear ImGui on top of it.
#pragma once

#include <memory>

struct SDL_Window;

namespace Standin {

class DesktopWindow {
public:
  /// Throws where there is no display, or no such context.
  DesktopWindow(const char* title, int width, int height);
  ~DesktopWindow();

  /// Takes in the user's input and starts an ImGui frame. False once the user has closed the window.
  bool BeginFrame();
  void EndFrame();

private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
};

}  // namespace Standin
