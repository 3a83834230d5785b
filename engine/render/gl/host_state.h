// The host may draw in the context too, before and after the engine. Its framebuffers and its viewport are handed
// back as they were. Other settings it finds as a new context has them, and its textures it has to bind again.
#pragma once

#include <array>

namespace Velmor::Gl {

class HostState {
public:
  /// Notes what is to be handed back, and undoes whatever else the host has set.
  void TakeOver();
  void HandBack() const;

  int DrawFramebuffer() const { return m_drawFramebuffer; }

private:
  int m_drawFramebuffer = 0;
  int m_readFramebuffer = 0;
  std::array<int, 4> m_viewport{};
};

}  // namespace Velmor::Gl
