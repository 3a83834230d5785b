/*
 * Checks text layout from measuring to the glyph atlas, mostly with Chinese characters, whose
 * advance equals the font size, so that expected widths and line breaks can be worked out by hand.
 * Layouts are judged by their placed glyphs: the pen tells the line and the alignment, the id and
 * face tell which font served a character. The last test passes such a glyph on to the atlas and
 * watches its pages through weak pointers. The list of fallback fonts is shared state that layouts
 * read, and one test replaces it.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/world.h"
#include "engine/text/characters.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

class Text : public testing::Test {
protected:
  /// How many glyphs each line has, from the top.
  static std::vector<int> LineLengths(const TextLayout& layout) {
    // Glyphs belong to one line when their pens have exactly the same y. The key is negated
    // because y grows upwards and the map sorts ascending; a line without glyphs leaves no entry.
    std::map<float, int> byDepth;
    for (const PlacedGlyph& glyph : layout.glyphs) ++byDepth[-glyph.pen.y];
    std::vector<int> lengths;
    for (const auto& [depth, length] : byDepth) lengths.push_back(length);
    return lengths;
  }

  static uint32_t GlyphOf(std::string_view character) { return LayOutText(character, {}, {}).glyphs.at(0).id; }

  World world;
};

TEST_F(Text, MeasuresShapedText) {
  // Four characters of 30 make 120. With line breaks the widest line counts, here three characters
  // or 90, and the trailing \r\n adds nothing.
  EXPECT_FLOAT_EQ(PreferredTextWidth("你好世界", {.size = 30}), 120);
  EXPECT_FLOAT_EQ(PreferredTextWidth("你\n好世界\r\n", {.size = 30}), 90);
  EXPECT_EQ(PreferredTextWidth("", {}), 0);
  EXPECT_LT(PreferredTextWidth("好AV", {}), PreferredTextWidth("好A", {}) + PreferredTextWidth("V", {})) << "kerning";
  EXPECT_GT(PreferredTextWidth("Kivo", {.bold = true}), PreferredTextWidth("Kivo", {}));
  EXPECT_EQ(GlyphOf("e\u0301"), GlyphOf("é"));
  EXPECT_EQ(GlyphOf("\xff"), GlyphOf("\ufffd"));
}

TEST_F(Text, BreaksLinesWhereAReaderWould) {
  // At size 10 a width of 40 holds four Chinese characters. A comma may not start a line, so it
  // takes 四 along, and an opening bracket may not end one. The space at a break leaves no glyph,
  // and a word too long for a line is split.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"一二三四五六七八九", {4, 4, 1}},
      {"一二三四，五", {3, 3}},
      {"一二三（四）", {3, 3}},
      {"hello world", {5, 5}},
      {"一二hello", {2, 5}},
      {"0123456789", {7, 3}},
      {"一\n二", {1, 1}},
  };
  for (const auto& [text, lengths] : cases) {
    EXPECT_EQ(LineLengths(LayOutText(text, {.size = 10, .wrap = true}, {40, 100})), lengths) << text;
  }
  // A box without any room still gets one character per line.
  EXPECT_THAT(LineLengths(LayOutText("一二", {.size = 10, .wrap = true}, {0, 0})), ElementsAre(1, 1));
  EXPECT_THAT(LineLengths(LayOutText("一二三四五", {.size = 10}, {40, 100})), ElementsAre(5));
}

TEST_F(Text, EndsInAnEllipsisOnlyWhenItDoesNotFit) {
  TextStyle style{.size = 10, .ellipsis = true};
  // Four characters fill the 40 exactly, so nothing is cut, though the box is lower than a line. A
  // fifth leaves three characters and the ellipsis.
  EXPECT_EQ(LayOutText("一二三四", style, {40, 5}).glyphs.back().id, GlyphOf("四"));
  const TextLayout cut = LayOutText("一二三四五", style, {40, 5});
  EXPECT_THAT(LineLengths(cut), ElementsAre(4));
  EXPECT_EQ(cut.glyphs.back().id, GlyphOf("…"));

  style.wrap = true;
  // Nine characters need three lines and the height has room for two, so the second one ends in
  // the ellipsis.
  const TextLayout twoLines = LayOutText("一二三四五六七八九", style, {40, 28});
  EXPECT_THAT(LineLengths(twoLines), ElementsAre(4, 4));
  EXPECT_EQ(twoLines.glyphs.back().id, GlyphOf("…"));
}

TEST_F(Text, AlignsInItsBox) {
  const auto pen = [](Alignment alignment) {
    return LayOutText("一二", {.size = 10, .alignment = alignment, .lineSpacing = 2}, {100, 60}).glyphs[0].pen;
  };
  // Two characters are 20 wide, which leaves (100 - 20) / 2 = 40 on each side. With double spacing
  // the line is 20 high, hence the 20 above and below in the checks that follow.
  EXPECT_EQ(pen(Alignment::Center).x, 40);
  EXPECT_NEAR(pen(Alignment::Center).y, 26, 0.5);
  EXPECT_TRUE(NearlyEqual(pen(Alignment::TopLeft), pen(Alignment::Center) + Vec2(-40, 20)));
  EXPECT_TRUE(NearlyEqual(pen(Alignment::BottomRight), pen(Alignment::Center) + Vec2(40, -20)));
}

TEST_F(Text, TakesFromTheFallbacksWhatItsOwnFontLacks) {
  // Fontconfig depends on this family, which has no Chinese.
  const auto latin = std::make_shared<Font>("DejaVu Sans", "Book");
  const TextLayout layout = LayOutText("a好", {.font = latin}, {});
  EXPECT_EQ(layout.glyphs.at(0).face, latin->Face(false));
  EXPECT_EQ(layout.glyphs.at(1).face, FallbackFonts().at(0)->Face(false));
  // Glyph 0 is what a font shows for a character it lacks.
  EXPECT_NE(layout.glyphs.at(1).id, 0);

  FallbackFonts() = {std::make_shared<Font>("No Such Family", "Regular")};
  EXPECT_GT(PreferredTextWidth("a", {}), 0) << "the closest match serves";
  FallbackFonts().clear();
  EXPECT_THAT(LayOutText("a", {}, {}).glyphs, testing::IsEmpty());
}

TEST_F(Text, KeepsGraphemesWhole) {
  EXPECT_THAT(SplitGraphemes(U"e\u0301好👩\u200d🚀!"), ElementsAre(U"e\u0301", U"好", U"👩\u200d🚀", U"!"));
  EXPECT_EQ(LeadingCharacters("e\u0301好👩\u200d🚀!", 3), "e\u0301好👩\u200d🚀");
  EXPECT_EQ(LeadingCharacters("好", 0), "");
  EXPECT_EQ(LeadingCharacters("ab", 5), "ab");
  // Each invalid byte counts as one character and is kept as it is. The literal is split because a
  // and b are hex digits and would be read as part of the escape.
  EXPECT_EQ(LeadingCharacters("\xff\xfe"
                              "ab",
                              2),
            "\xff\xfe");
  // A character of endless accents keeps a bound.
  std::string accented = "e";
  for (int mark = 0; mark < 5'000; ++mark) accented += "\u0301";
  // The e takes one byte and each accent two, so whole accents always add up to an odd size, and
  // the cut stops one short of the bound.
  EXPECT_EQ(LeadingCharacters(accented, 1).size(), MAX_CHARACTER_BYTES - 1);
}

TEST_F(Text, AtlasReusesGlyphsAndFreesThePagesThatNobodyShows) {
  GlyphAtlas atlas;
  const PlacedGlyph wanted = LayOutText("国", {}, {}).glyphs.at(0);
  const AtlasGlyph shown = atlas.Glyph(wanted.face, wanted.id, 200);
  EXPECT_EQ(atlas.Glyph(wanted.face, wanted.id, 200).uv, shown.uv);

  // Weak pointers watch the pages without holding them; shown alone keeps the first one alive, so
  // no later glyph may be drawn over its place.
  std::vector<std::weak_ptr<Texture>> pages{shown.page};
  for (uint32_t id = wanted.id + 1; pages.size() <= GlyphAtlas::MAX_PAGES + 1; ++id) {
    const AtlasGlyph glyph = atlas.Glyph(wanted.face, id, 200);
    ASSERT_TRUE(glyph.uv.Max().x <= 1 && glyph.uv.Max().y <= 1);
    ASSERT_FALSE(glyph.page == shown.page && glyph.uv.Overlaps(shown.uv));
    if (glyph.page != pages.back().lock()) pages.push_back(glyph.page);
  }
  // The second page was held by nobody after its loop passes, so it has gone.
  EXPECT_TRUE(pages[1].expired());
}

}  // namespace
}  // namespace Velmor
