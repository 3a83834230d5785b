/*
 * Text passes through here as paragraphs, then clusters, then lines, and ends as glyphs with pens.
 * BreakLines cuts the text at line feeds, has Shape turn each paragraph into clusters with
 * advances already scaled by the font size, and slices that list with CountFitting. A paragraph is
 * shaped before it is broken, so the place of a break does not change its glyphs. LayOutText may
 * then cut the lines to the box, and walks them from the top down. PreferredTextWidth uses the
 * same breaking without a limit.
 */
#include "engine/text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>
#include <utility>

#include "engine/io/encoding.h"
#include "engine/text/characters.h"
#include "engine/text/typeface.h"

namespace Velmor {
namespace {

/// Ideographs and Latin capitals both have their middle about this many ems above the baseline. Centring on it, and
/// not on a font's ascent and descent, puts a caption in the middle of its button whichever font supplies it.
constexpr float MIDDLE_ABOVE_BASELINE = 0.38f;
/// Lets a box that was sized from a preferred width hold its text in spite of rounding.
constexpr float TOLERANCE = 0.01f;

/// Glyphs that stay together on a line. Their pens are relative to the cluster's.
struct Cluster {
  char32_t character = 0;
  float advance = 0;
  std::vector<PlacedGlyph> glyphs{};
};

using Line = std::vector<Cluster>;

/// Characters that can be shaped in one go.
struct Run {
  std::shared_ptr<Typeface> face;
  hb_script_t script;
  std::u32string text;
};

/// Where no font has the character, the first shows its sign for a missing glyph.
std::shared_ptr<Typeface> FaceFor(char32_t character, const TextStyle& style) {
  std::shared_ptr<Typeface> first = style.font ? style.font->Face(style.bold) : nullptr;
  if (first && first->Has(character)) return first;
  for (const std::shared_ptr<Font>& font : FallbackFonts()) {
    std::shared_ptr<Typeface> face = font->Face(style.bold);
    if (face && face->Has(character)) return face;
    if (!first) first = std::move(face);
  }
  return first;
}

std::vector<Run> SplitRuns(std::u32string_view paragraph, const TextStyle& style) {
  std::vector<Run> runs;
  for (std::u32string_view grapheme : SplitGraphemes(paragraph)) {
    if (grapheme == U"\t") grapheme = U" ";
    if (grapheme.front() < U' ') continue;
    std::shared_ptr<Typeface> face = FaceFor(grapheme.front(), style);
    if (!face) continue;
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), grapheme.front());
    // A common character, such as a digit, joins whatever run of its face precedes it, so "a1b" is
    // one run. A run that begins with one keeps the common script, so "1a" makes two.
    if (runs.empty() || runs.back().face != face || (script != HB_SCRIPT_COMMON && script != runs.back().script)) {
      runs.push_back({std::move(face), script, {}});
    }
    runs.back().text += grapheme;
  }
  return runs;
}

Line Shape(std::u32string_view paragraph, const TextStyle& style) {
  Line clusters;
  for (const Run& run : SplitRuns(paragraph, style)) {
    // Indices restart with each run, so the marker does too: npos matches no index, and the first
    // glyph therefore opens a cluster before back() is called.
    size_t character = std::u32string::npos;
    for (const ShapedGlyph& glyph : run.face->Shape(run.text)) {
      if (std::exchange(character, glyph.character) != glyph.character) clusters.push_back({run.text[character]});
      Cluster& cluster = clusters.back();
      cluster.glyphs.push_back({run.face, glyph.id, Vec2(cluster.advance, 0) + glyph.offset * style.size});
      cluster.advance += glyph.advance * style.size;
    }
  }
  return clusters;
}

float Width(std::span<const Cluster> clusters) {
  float width = 0;
  for (const Cluster& cluster : clusters) width += cluster.advance;
  return width;
}

void TrimEnd(Line& line) {
  while (!line.empty() && IsBreakingSpace(line.back().character)) line.pop_back();
}

/// How many clusters go on the next line. A word longer than a line is cut where it overflows.
size_t CountFitting(std::span<const Cluster> clusters, float width) {
  size_t lastBreak = 0;
  float used = 0;
  for (size_t i = 0; i < clusters.size(); ++i) {
    if (i > 0 && MayBreakBetween(clusters[i - 1].character, clusters[i].character)) lastBreak = i;
    used += clusters[i].advance;
    // Spaces may hang over the edge, as BreakLines trims them. With width 10 and advances of 3,
    // "ab cd" overflows at c, where 12 are used; a break allowed before c gives 3, the space
    // included. As i is above 0 here, a line gets at least one cluster and BreakLines moves on.
    if (i > 0 && used > width + TOLERANCE && !IsBreakingSpace(clusters[i].character)) {
      return lastBreak > 0 ? lastBreak : i;
    }
  }
  return clusters.size();
}

std::vector<Line> BreakLines(std::string_view text, const TextStyle& style, float width) {
  std::vector<Line> lines;
  const std::u32string characters = ToUtf32(text);
  for (const auto paragraph : std::views::split(characters, U'\n')) {
    const Line clusters = Shape(std::u32string_view(paragraph.begin(), paragraph.end()), style);
    std::span<const Cluster> rest = clusters;
    // Runs once even for an empty paragraph, so a blank line between two line feeds keeps its
    // height.
    do {
      const size_t count = CountFitting(rest, width);
      lines.emplace_back(rest.begin(), rest.begin() + static_cast<ptrdiff_t>(count));
      rest = rest.subspan(count);
      // Spaces at a wrapped end must not shift the alignment; those that end the paragraph stay
      // and count in the width.
      if (!rest.empty()) TrimEnd(lines.back());
    } while (!rest.empty());
  }
  return lines;
}

void EndInEllipsis(Line& line, const TextStyle& style, float width) {
  const Line ellipsis = Shape(U"…", style);
  float excess = Width(line) + Width(ellipsis) - width;
  // A line of 100 with an ellipsis of 10 in a box of 95 has 15 too many, and clusters go until
  // that is used up. A line with room to spare loses none: it is here because lines below it were
  // dropped.
  for (; !line.empty() && excess > TOLERANCE; line.pop_back()) excess -= line.back().advance;
  TrimEnd(line);
  line.insert(line.end(), ellipsis.begin(), ellipsis.end());
}

void CutToBox(std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
  // At least one line stays, however low the box, so back() below has a line. A box 100 high with
  // size 28 and spacing 1.35 has lines of 37.8 and room for 2.
  const float room = std::max(1.0f, std::floor((box.y + TOLERANCE) / (style.size * style.lineSpacing)));
  if (static_cast<float>(lines.size()) > room) {
    lines.resize(static_cast<size_t>(room));
    EndInEllipsis(lines.back(), style, box.x);
  }
  for (Line& line : lines) {
    if (Width(line) > box.x + TOLERANCE) EndInEllipsis(line, style, box.x);
  }
}

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

}  // namespace

// Depends on the order of the enumerators, three to a row from the top: Right is 5, so row 1 and
// column 2, which gives (1, 0.5).
Vec2 AlignmentPoint(Alignment alignment) {
  const int row = static_cast<int>(alignment) / 3;
  const int column = static_cast<int>(alignment) % 3;
  return Vec2(column, 2 - row) / 2.0f;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  std::vector<Line> lines = BreakLines(text, style, style.wrap ? box.x : UNLIMITED);
  if (style.ellipsis) CutToBox(lines, style, box);

  const Vec2 point = AlignmentPoint(style.alignment);
  const float lineHeight = style.size * style.lineSpacing;
  TextLayout layout;
  layout.size.y = lineHeight * static_cast<float>(lines.size());
  // The top edge of the block, with y up. A block of 40 in a box of 100 has it at 100, 70 or 40
  // for top, middle and bottom.
  const float top = (box.y - layout.size.y) * point.y + layout.size.y;
  Vec2 pen(0, top - lineHeight / 2 - MIDDLE_ABOVE_BASELINE * style.size);
  for (const Line& line : lines) {
    const float width = Width(line);
    layout.size.x = std::max(layout.size.x, width);
    pen.x = (box.x - width) * point.x;
    for (const Cluster& cluster : line) {
      for (const PlacedGlyph& glyph : cluster.glyphs) layout.glyphs.push_back({glyph.face, glyph.id, pen + glyph.pen});
      pen.x += cluster.advance;
    }
    pen.y -= lineHeight;
  }
  return layout;
}

float PreferredTextWidth(std::string_view text, const TextStyle& style) {
  float width = 0;
  for (const Line& line : BreakLines(text, style, UNLIMITED)) width = std::max(width, Width(line));
  return width;
}

}  // namespace Velmor
