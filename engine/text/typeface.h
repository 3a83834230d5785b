// One open font file: HarfBuzz shapes with it and FreeType rasterises it. Its Font, and the layouts and atlas entries
// made from it, share it. Lengths are in ems, so a layout is the same at every size on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmor {

struct ShapedGlyph {
  uint32_t id = 0;
  /// The index, in the shaped text, of the first character that the glyph stands for.
  size_t character = 0;
  float advance = 0;
  Vec2 offset{};
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen to the bottom left corner, in pixels.
  int left = 0;
  int bottom = 0;
  /// A byte for each pixel; the bottom row comes first.
  std::vector<uint8_t> coverage;
};

class Typeface {
public:
  /// The installed outline font that comes closest; none if there is none or it cannot be opened.
  static std::shared_ptr<Typeface> Find(const std::string& family, const std::string& style, int samplingSize);
  ~Typeface();

  int SamplingSize() const { return m_samplingSize; }
  bool Has(char32_t character) const;
  /// Shapes text of one script from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  /// Empty for a glyph without ink.
  GlyphBitmap Rasterise(uint32_t glyph, float pixelSize);

private:
  struct Handles;

  Typeface(std::unique_ptr<Handles> handles, int samplingSize);

  std::unique_ptr<Handles> m_handles;
  int m_samplingSize;
};

}  // namespace Velmor
