/*
 * Owns a GL texture from creation to deletion and works out the size at which its picture fits a
 * given space.
 */
#include "standin/host/window/screen_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Standin {
namespace {

/// ImGui refuses an item without a size.
constexpr float SMALLEST_SCALE = 0.1f;

}  // namespace

ScreenTexture::ScreenTexture(int width, int height, const uint8_t* pixels) : m_size(width, height) {
  glGenTextures(1, &m_name);
  glBindTexture(GL_TEXTURE_2D, m_name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL's default filter expects mipmaps, which are not made here, so the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

ScreenTexture::~ScreenTexture() { glDeleteTextures(1, &m_name); }

ImVec2 ScreenTexture::FittedInto(ImVec2 room) const {
  // The tighter side decides: 400 by 800 in a room of 800 by 400 takes 0.5, not 2.
  const float scale = std::max(std::min(room.x / m_size.x, room.y / m_size.y), SMALLEST_SCALE);
  return {m_size.x * scale, m_size.y * scale};
}

}  // namespace Standin
