/*
 * Builds small scenes on the fixture's canvas and compares pixels of the resulting picture with
 * values worked out by hand. A test adds plates, pictures or labels, takes a picture, changes
 * something and looks again, so a change that never reaches the screen shows up as a stale pixel.
 * Glyph tests go through Ink and ShowsGlyphAt, which hold the picture against the font's own
 * bitmap. The last two tests ask the canvas for its geometry and bound how often a mesh is built
 * and how much is drawn. Pixel rows count from the bottom.
 */
#include "engine/text/typeface.h"
#include "engine/ui/gradient_effect.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Velmor {
namespace {

using namespace Ui;

class Drawing : public ScreenFixture {
protected:
  /// How dark each pixel is in the smallest box around all ink, the bottom row first.
  static std::vector<int> Ink(const Picture& picture) {
    // Red alone stands for darkness, which works for black ink on white: white gives 0 and black
    // 255.
    const auto darkness = [&](int x, int y) { return 255 - Color32::From(picture.Pixel(x, y)).r; };
    // The box starts inside out. If no pixel holds ink, min stays beyond max, the loops further
    // down never run and the list comes back empty.
    glm::ivec2 min(picture.width, picture.height);
    glm::ivec2 max(0);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (darkness(x, y) == 0) continue;
        min = glm::min(min, {x, y});
        max = glm::max(max, {x, y});
      }
    }
    std::vector<int> ink;
    for (int y = min.y; y <= max.y; ++y) {
      for (int x = min.x; x <= max.x; ++x) ink.push_back(darkness(x, y));
    }
    return ink;
  }

  /// Whether the screen shows nothing but the label's one glyph, pixel for pixel as the font draws it at that size.
  static bool ShowsGlyphAt(const Label& label, float pixelSize) {
    // Taking the glyph with at(0) makes a label without glyphs throw instead of reading past the
    // end.
    const PlacedGlyph glyph = LayOutText(label.Text(), label.Style(), {}).glyphs.at(0);
    const GlyphBitmap bitmap = glyph.face->Rasterise(glyph.id, pixelSize);
    // Lists of different lengths are unequal, so one extra row of blur already fails. A difference
    // of up to 3 in 255 passes as rounding.
    return std::ranges::equal(Ink(Look()), bitmap.coverage, [](int a, int b) { return std::abs(a - b) <= 3; });
  }
};

// The odd height of 301 and the fractional offsets put the glyph between whole pixels, where
// careless placement would blur it.
TEST_F(Drawing, ChineseIsCrispAtAnyScaleAndPosition) {
  const auto label =
      AddLabel(canvas, "Text", At(Center, {10.3f, 7.45f}, {101, 41}), "圖", {.size = 25}, Color::Black());
  // The size follows the screen's width over 750: 25 * 1080 / 750 = 36. For 833 the exact size is
  // 27.77, yet the glyph is expected as rasterised at 27.75.
  for (const auto& [width, pixelSize] : {std::pair(750, 25.0f), {1080, 36}, {375, 12.5f}, {833, 27.75f}}) {
    Resize(width, 301);
    Step();
    EXPECT_TRUE(ShowsGlyphAt(*label, pixelSize)) << width;
  }
}

TEST_F(Drawing, TextIsStretchedWhileItZoomsAndCrispOnceItRests) {
  const auto label = AddLabel(canvas, "Text", Fill(), "圖", {.size = 25}, Color::Black());
  // The glyph is drawn once at rest, so the zoom starts from a label that has already been on
  // screen.
  Look();
  for (const float scale : {1.2f, 1.6f}) {
    label->GetNode().SetLocalScale(Vec3(scale));
    Step();
    Look();
  }
  // The scale differs from the 1.6 of the last picture, so the first look still counts as zooming
  // and must not match the glyph at 25 * 2 = 50. After one more step with the scale unchanged it
  // must.
  label->GetNode().SetLocalScale(Vec3(2));
  Step();
  EXPECT_FALSE(ShowsGlyphAt(*label, 50));
  Step();
  EXPECT_TRUE(ShowsGlyphAt(*label, 50));
}

// Each step changes one thing and reads the same pixel, (25, 25), so the expected colour names the
// layer that is uppermost there.
TEST_F(Drawing, LaterSiblingsLieOnTopAndEveryChangeShows) {
  const auto red = AddPlate(canvas, "Red", Box(0, 0, 100, 100), RED);
  const auto picture = AddPicture(canvas, "Picture", Box(0, 0, 100, 100), std::make_shared<Sprite>(Quadrants()));
  const auto green = AddPlate(canvas, "Green", Box(0, 0, 100, 100), GREEN);
  EXPECT_THAT(Look().Pixel(25, 25), Shows(GREEN));
  // Green now spans x 40 to 140 and uncovers the picture, whose lower left quadrant is blue.
  green->GetElement().SetAnchoredPosition({40, 0});
  EXPECT_THAT(Look().Pixel(25, 25), Shows(BLUE));
  // Index -1 means the last sibling, which is drawn on top.
  red->GetNode().SetSiblingIndex(-1);
  EXPECT_THAT(Look().Pixel(25, 25), Shows(RED));
  red->SetAlpha(0.5f);
  EXPECT_THAT(Look().Pixel(25, 25), Shows(Color{0.5f, 0, 0.5f, 1}));
  red->SetEnabled(false);
  // The picture keeps its left edge and shrinks to x 0 to 30. Its halves meet at 15, so pixel 25
  // moves from the blue quadrant to the black one.
  picture->GetElement().SetWidth(30);
  EXPECT_THAT(Look().Pixel(25, 25), Shows(Color::Black()));
  picture->GetNode().DestroyNow();
  EXPECT_THAT(Look().Pixel(25, 25), Shows(WHITE));
}

// Over white, a colour at opacity a leaves 1 - a in the channels it lacks. Red at 0.5 gives (1,
// 0.5, 0.5), and green under both groups has 0.5 * 0.5 = 0.25 and gives (0.75, 1, 0.75).
TEST_F(Drawing, GroupsFadeTheirWholeSubtreeAndMultiply) {
  const auto outer = Attach<CanvasGroup>(AddElement(canvas, "Outer", Box(0, 0, 200, 100)));
  const auto inner = Attach<CanvasGroup>(AddElement(outer, "Inner", Box(100, 0, 100, 100)));
  AddPlate(outer, "Red", Box(0, 0, 100, 100), RED);
  AddPlate(inner, "Green", Fill(), GREEN);
  AddPlate(canvas, "Plain", Box(300, 0, 100, 100), RED);

  outer->alpha = 0.5f;
  inner->alpha = 0.5f;
  Picture picture = Look();
  EXPECT_THAT(picture.Pixel(50, 50), Shows(Color{1, 0.5f, 0.5f, 1}));
  EXPECT_THAT(picture.Pixel(150, 50), Shows(Color{0.75f, 1, 0.75f, 1}));
  EXPECT_THAT(picture.Pixel(350, 50), Shows(RED));

  // A disabled group drops out of the product, so green is left with the outer 0.5.
  inner->SetEnabled(false);
  EXPECT_THAT(Look().Pixel(150, 50), Shows(Color{0.5f, 1, 0.5f, 1}));
  outer->alpha = 0;
  picture = Look();
  EXPECT_THAT(picture.Pixel(50, 50), Shows(WHITE));
  EXPECT_THAT(picture.Pixel(150, 50), Shows(WHITE));
}

// The outer clip spans 100 to 200 both ways, the inner one x 150 to 250 and y 50 to 150. What
// remains is x 150 to 199 and y 100 to 149. The plate reaches 200 beyond the inner clip, so the
// clips alone set the edges, and the four white points lie one pixel outside each.
TEST_F(Drawing, NestedClipsIntersect) {
  const auto outer = Attach<Clip>(AddElement(canvas, "Outer", Box(100, 100, 100, 100)));
  const auto inner = Attach<Clip>(AddElement(outer, "Inner", Box(50, -50, 100, 100)));
  AddPlate(inner, "Red", Fill(-200), RED);
  const Picture picture = Look();
  EXPECT_THAT(picture.Pixel(150, 100), Shows(RED));
  EXPECT_THAT(picture.Pixel(199, 149), Shows(RED));
  for (const auto& [x, y] : {std::pair(149, 120), {200, 120}, {170, 99}, {170, 150}}) {
    EXPECT_THAT(picture.Pixel(x, y), Shows(WHITE)) << x << ", " << y;
  }
}

TEST_F(Drawing, SpritesKeepTheirBorders) {
  const auto framed = std::make_shared<Sprite>(Quadrants(20, 20));
  // The left 12 of 20 texture columns keep their size: 10 red, then 2 green. The remaining green
  // columns stretch, so pixel 14 is green. Without the border the whole sprite would stretch
  // tenfold and red would reach to 100.
  framed->border = {12, 0, 0, 0};
  AddPicture(canvas, "Sliced", Box(0, 0, 200, 100), framed);
  const Picture picture = Look();
  EXPECT_THAT(picture.Pixel(8, 75), Shows(RED));
  EXPECT_THAT(picture.Pixel(14, 75), Shows(GREEN));
}

TEST_F(Drawing, PlatesHaveSmoothCornersAndOutlines) {
  AddPlate(canvas, "Disc", Box(0, 0, 100, 100), Color::Black(), Plate::ROUND);
  AddPlate(canvas, "Ring", Box(200, 0, 100, 100), RED, 20)->SetOutline(4);
  const Picture picture = Look();
  // The disc's centre is (50, 50) and its radius 50. The centre of pixel 13 lies 51.6 away and is
  // outside, that of 14 lies 50.2 away and is partly covered, that of 16 lies 47.4 away and is
  // inside.
  EXPECT_THAT(picture.Pixel(13, 13), Shows(WHITE));
  EXPECT_NEAR(picture.Pixel(14, 14).r, 0.7, 0.2);
  EXPECT_THAT(picture.Pixel(16, 16), Shows(Color::Black()));
  EXPECT_THAT(picture.Pixel(203, 50), Shows(RED));
  EXPECT_THAT(picture.Pixel(204, 50), Shows(WHITE));
}

TEST_F(Drawing, AGradientTakesItsColoursAndAngleAtAnyTime) {
  const auto bar = AddPlate(canvas, "Bar", Box(0, 0, 200, 100), WHITE, 8);
  const auto gradient = Attach<GradientEffect>(bar);
  gradient->SetColors(RED, BLUE);
  Picture picture = Look();
  EXPECT_THAT(picture.Pixel(0, 50), Shows(RED));
  EXPECT_THAT(picture.Pixel(100, 50), Shows(Color{0.5f, 0, 0.5f, 1}));
  EXPECT_THAT(picture.Pixel(199, 50), Shows(BLUE));
  EXPECT_THAT(picture.Pixel(1, 1), Shows(WHITE)) << "the rounded corner stays clear";

  // At 90 degrees the first colour lies at the bottom. The plate's own alpha of 0.5 still applies,
  // so red over white gives (1, 0.5, 0.5).
  gradient->SetAngle(90);
  bar->SetColor(Color{1, 1, 1, 0.5f});
  picture = Look();
  EXPECT_THAT(picture.Pixel(100, 0), Shows(Color{1, 0.5f, 0.5f, 1}));
  EXPECT_THAT(picture.Pixel(100, 99), Shows(Color{0.5f, 0.5f, 1, 1}));

  gradient->SetColors(GREEN, GREEN);
  bar->SetColor(WHITE);
  EXPECT_THAT(Look().Pixel(100, 50), Shows(GREEN));
  // The effect is switched off while its node is inactive, and the plate must still come back
  // without it.
  bar->GetNode().SetActive(false);
  gradient->SetEnabled(false);
  bar->GetNode().SetActive(true);
  EXPECT_THAT(Look().Pixel(100, 50), Shows(WHITE));
  gradient->SetEnabled(true);
  EXPECT_THAT(Look().Pixel(100, 50), Shows(GREEN));
}

// The target's shape, 60 by 96, differs from the screen's, and no step runs between creating the
// card and the shot. Opposite corners show opposite quadrants, so the card fills the turned
// camera's view, while the square in front hides its middle.
TEST_F(Drawing, ACanvasFillsItsCamerasTargetAtOnceAndLiesBehindWhatIsNearer) {
  camera->orthographic = false;
  camera->GetNode().SetEuler({0, 0, 30});
  const auto card = AddCanvas(nullptr, "Card", camera);
  card->planeDistance = 20;
  const auto face = Hidden(AddPicture(canvas, "Face", Fill(), std::make_shared<Sprite>(Quadrants())));
  face->GetNode().Instantiate(card->GetNode())->SetActive(true);
  AddSquare(WHITE);
  const Picture picture = Shoot({.width = 60, .height = 96});
  EXPECT_THAT(picture.Pixel(0, 95), Shows(RED));
  EXPECT_THAT(picture.Pixel(59, 0), Shows(Color::Black()));
  EXPECT_THAT(picture.Pixel(30, 48), Shows(WHITE));
}

TEST_F(Drawing, AMeshIsRebuiltOnlyWhenItsShapeChanges) {
  // Counts its builds and otherwise draws as a plate does.
  struct Counting : Plate {
    void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override {
      ++builds;
      Plate::BuildMesh(mesh, rect, pixelsPerUnit);
    }
    int builds = 0;
  };
  const auto plate = Ui::Add<Counting>(canvas, "Plate", Sized(100, 100));
  canvas->Geometry();
  // Opacity, position and a new neighbour leave the plate's shape alone, so the count stays at 1.
  // The new width is a new shape and makes it 2.
  plate->SetAlpha(0.5f);
  plate->GetElement().SetAnchoredPosition({5, 5});
  AddLabel(canvas, "Neighbour", Fill(), "邻居");
  canvas->Geometry();
  EXPECT_EQ(plate->builds, 1);
  plate->GetElement().SetWidth(50);
  canvas->Geometry();
  EXPECT_EQ(plate->builds, 2);
}

TEST_F(Drawing, AWholeScreenTakesAFewDraws) {
  const Color accent = Color::Hex(0x3d7bff);
  const Color mist = Color::Hex(0xf0f2f6);
  const auto icon = std::make_shared<Sprite>(Quadrants());
  Resize(1080, 1920);
  AddPlate(canvas, "Ground", Fill(), mist);
  AddLabel(canvas, "Title", TopBand(60, 90), "选择你的形象", {.size = 44, .bold = true});
  AddLabel(
      canvas, "Hint", TopBand(140, 170, 60),
      "挑一套喜欢的穿搭（之后随时可以在 Kivo 商城里更换），再给自己起个名字吧。Pick an outfit and tell your friends!",
      {.size = 26, .alignment = TopLeft, .wrap = true}, INK.WithAlpha(0.6f));
  const auto box = AddPlate(canvas, "Box", TopBand(96, 330, 60), WHITE, 24);
  AddTextField(box, "Name", Fill(32, 0, 32, 0), "输入昵称", {.size = 32})->Focus();
  AddLabel(canvas, "Small", TopBand(40, 450, 60), "小字也要清晰：鑫龘矗藏赢囊 12/36", {.size = 18, .alignment = Left});

  const auto sheet = AddPlate(canvas, "Sheet", BottomBand(660, -40), WHITE, 40);
  const auto list = AddScrollView(sheet, "Outfits", TopBand(260, 50), Scrolls::Horizontally);
  const auto row = Attach<RowLayout>(list->content);
  row->spacing = 24;
  row->SetPadding(24);
  row->fitsLength = true;
  // A cell takes 190 + 24 = 214 units of a canvas 750 wide, so about five of the thirty are in
  // view. Plate, icon and label alternate from cell to cell, and drawing them in that order one by
  // one would far exceed the limit of six batches.
  for (int i = 1; i <= 30; ++i) {
    const auto cell = AddPlate(row, "Cell", Sized(190, 250), mist, 24);
    AddPicture(cell, "Icon", At(Top, {0, 30}, {130, 130}), icon);
    AddLabel(cell, "Name", BottomBand(40, 24, 14), "夏日海边套装" + std::to_string(i), {.size = 26, .ellipsis = true});
    if (i == 3) AddPlate(cell, "Chosen", Fill(), accent, 24)->SetOutline(4);
  }
  AddButton(sheet, "Custom", BottomBand(96, 210, 60), "自定义形象", {.fill = mist, .ink = INK});
  AddButton(sheet, "Done", BottomBand(96, 90, 60), "就选这套", {.fill = accent});

  fingers.Type("小明 Mia");
  fingers.Pull(MiddleOf(list), MiddleOf(list) - Vec2(222, 0));
  Look().Keep("screen");
  EXPECT_LE(canvas->Geometry().Batches().size(), 6);
  EXPECT_LT(canvas->Geometry().Vertices().size(), 3000) << "cells out of view are left out";
}

}  // namespace
}  // namespace Velmor
