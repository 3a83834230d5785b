// The glyphs that have been shown, packed into textures: each is rasterised once for each size it has on screen, and
// pages are added as they fill. The world owns the one atlas, as a service.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Velmor {

class Typeface;
struct GlyphBitmap;

struct AtlasGlyph {
  /// None for a glyph without ink. Its pixels stay as they are for as long as someone holds the page.
  std::shared_ptr<Texture> page;
  Rect uv{};
  /// In whole pixels from the pen.
  Rect box{};
};

class GlyphAtlas {
public:
  static constexpr int PAGE_SIDE = 1024;
  static constexpr int MAX_PAGES = 8;
  /// Larger text has to be stretched from this size.
  static constexpr float MAX_PIXEL_SIZE = 256;
  /// Every page is opaque here, so that plain shapes can share a draw with text.
  static constexpr float SOLID_UV = 2.0f / PAGE_SIDE;

  AtlasGlyph Glyph(const std::shared_ptr<Typeface>& face, uint32_t id, float pixelSize);

  /// The page that is being filled.
  const std::shared_ptr<Texture>& CurrentPage();

private:
  void StartPage();
  glm::ivec2 Reserve(int width, int height);
  AtlasGlyph Pack(const GlyphBitmap& bitmap);

  std::map<std::tuple<std::shared_ptr<Typeface>, uint32_t, float>, AtlasGlyph> m_glyphs;
  std::shared_ptr<Texture> m_page;
  int m_pageCount = 0;
  /// The page fills in rows, from the bottom: the next free place, and the height of its row so far.
  glm::ivec2 m_cursor{0};
  int m_rowHeight = 0;
};

}  // namespace Velmor
