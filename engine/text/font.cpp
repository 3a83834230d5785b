/*
 * Looks up a font's typefaces when they are first asked for, and keeps the outcome of each search
 * in the Font.
 */
#include "engine/text/font.h"

#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "engine/text/typeface.h"

namespace Velmor {
namespace {

struct FontSettings {
  std::vector<std::shared_ptr<Font>> fallbacks{std::make_shared<Font>("Noto Sans CJK SC", "Regular")};
};

}  // namespace

Font::Font(std::string family, std::string style, int samplingSize)
    : m_family(std::move(family)), m_style(std::move(style)), m_samplingSize(samplingSize) {}

std::shared_ptr<Typeface> Font::Face(bool bold) {
  LazyFace& lazy = bold ? m_bold : m_own;
  if (!lazy.sought) {
    // Set before the search, so that a failed one is neither repeated nor logged again for each
    // text.
    lazy.sought = true;
    // "Bold" replaces the font's own style instead of adding to it, so an italic font's bold face
    // is not asked to be italic.
    lazy.face = Typeface::Find(m_family, bold ? "Bold" : m_style, m_samplingSize);
    if (!lazy.face) EngineLog::Error("No font can stand for \"" + m_family + "\": install fonts-noto-cjk");
  }
  return lazy.face;
}

std::vector<std::shared_ptr<Font>>& FallbackFonts() { return World::Service<FontSettings>().fallbacks; }

}  // namespace Velmor
