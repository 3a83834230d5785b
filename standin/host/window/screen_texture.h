// A texture of the window's own, for ImGui to show.
#pragma once

#include <imgui.h>

#include <cstdint>

namespace Standin {

class ScreenTexture {
public:
  /// Four bytes a pixel. Without `pixels` it is left to be drawn into.
  ScreenTexture(int width, int height, const uint8_t* pixels = nullptr);
  ScreenTexture(const ScreenTexture&) = delete;
  ~ScreenTexture();

  unsigned Name() const { return m_name; }
  ImTextureID Id() const { return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(m_name)); }
  ImVec2 Size() const { return m_size; }
  /// The largest size of its shape that `room` holds.
  ImVec2 FittedInto(ImVec2 room) const;

private:
  const ImVec2 m_size;
  unsigned m_name = 0;
};

}  // namespace Standin
