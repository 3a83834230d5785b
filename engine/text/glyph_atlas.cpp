/*
 * Rasterises a glyph when it is first asked for, packs it into the current page and remembers
 * where it lies. Pages fill in rows, left to right and upwards from y = 0. A full page is followed
 * by a new one, and each glyph shares ownership of its page, so older pages last while anyone uses
 * them.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <array>

#include "engine/text/typeface.h"

namespace Velmor {
namespace {

// Keeps filtering from reaching a neighbour.
constexpr int GAP = 1;
constexpr int SOLID_SIDE = 4;

}  // namespace

AtlasGlyph GlyphAtlas::Glyph(const std::shared_ptr<Typeface>& face, uint32_t id, float pixelSize) {
  const std::tuple key(face, id, pixelSize);
  // Blank results are remembered too, so a glyph without pixels is rasterised once. Sizes must
  // match exactly: 12 and 12.5 are separate entries.
  if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
  const AtlasGlyph glyph = Pack(face->Rasterise(id, pixelSize));
  // Stored only after Pack has run, since Pack may start a page and thereby clear m_glyphs.
  return m_glyphs[key] = glyph;
}

const std::shared_ptr<Texture>& GlyphAtlas::CurrentPage() {
  if (!m_page) StartPage();
  return m_page;
}

void GlyphAtlas::StartPage() {
  if (m_pageCount == MAX_PAGES) {
    // Text on screen holds on to the pages it uses, so forgetting everything frees just those that nobody shows.
    m_glyphs.clear();
    m_pageCount = 0;
  }
  ++m_pageCount;
  m_page = std::make_shared<Texture>(PAGE_SIDE, PAGE_SIDE, TextureFormat::Alpha8);
  std::array<uint8_t, size_t{SOLID_SIDE} * SOLID_SIDE> solid{};
  solid.fill(255);
  m_page->SetPixels(0, 0, SOLID_SIDE, SOLID_SIDE, solid);
  // The first row begins to the right of the solid block. With the block's height as its least
  // height, the second row starts at y = 6 or above and clears it.
  m_cursor = {SOLID_SIDE + GAP, GAP};
  m_rowHeight = SOLID_SIDE;
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
  if (m_cursor.x + width + GAP > PAGE_SIDE) {
    m_cursor = {GAP, m_cursor.y + m_rowHeight + GAP};
    m_rowHeight = 0;
  }
  // Comes after the change of row, which moves y, and before the corner is read, since StartPage
  // resets the cursor.
  if (!m_page || m_cursor.y + height + GAP > PAGE_SIDE) StartPage();
  const glm::ivec2 corner = m_cursor;
  m_cursor.x += width + GAP;
  m_rowHeight = std::max(m_rowHeight, height);
  return corner;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  // On a new page the cursor is at x = 5, so the widest glyph allowed, PAGE_SIDE - 6, just fits
  // with its gap. Reserve therefore need not check again after StartPage. Anything larger comes
  // back blank.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > PAGE_SIDE - SOLID_SIDE - 2 * GAP) return {};
  const glm::ivec2 corner = Reserve(bitmap.width, bitmap.height);
  m_page->SetPixels(corner.x, corner.y, bitmap.width, bitmap.height, bitmap.coverage);

  const Vec2 size(bitmap.width, bitmap.height);
  const Vec2 pen(bitmap.left, bitmap.bottom);
  const Vec2 uvCorner = Vec2(corner) / float{PAGE_SIDE};
  const Vec2 uvSize = size / float{PAGE_SIDE};
  return {m_page, {uvCorner.x, uvCorner.y, uvSize.x, uvSize.y}, {pen.x, pen.y, size.x, size.y}};
}

}  // namespace Velmor
