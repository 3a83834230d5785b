// Turns UTF-8 text into glyphs placed in a box: picks a font for each character, shapes, breaks lines and aligns.
// Lengths are in the unit of the font size and y points up. Text runs from left to right. No GPU is involved.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace Velmor {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a box that an alignment names, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AlignmentPoint(Alignment alignment);

struct TextStyle {
  /// None leaves every character to the fallback fonts.
  std::shared_ptr<Font> font{};
  float size = 28;
  bool bold = false;
  Alignment alignment = Alignment::Center;
  /// Whether lines are broken to fit the box's width. A line feed always breaks.
  bool wrap = false;
  /// Whether text that does not fit the box is cut and ends in "…". Otherwise it overflows.
  bool ellipsis = false;
  /// From one baseline to the next, as a multiple of the size.
  float lineSpacing = 1.35f;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  std::shared_ptr<Typeface> face;
  uint32_t id = 0;
  /// Where the pen stands on the baseline, from the box's bottom left corner.
  Vec2 pen{};
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  /// The width of the longest line and the height of all of them.
  Vec2 size{};
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The width of the box in which the text is neither wrapped nor cut.
float PreferredTextWidth(std::string_view text, const TextStyle& style);

}  // namespace Velmor
