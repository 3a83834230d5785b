/*
 * Checks where elements end up, comparing rectangles with numbers worked out by hand. Tests place
 * elements by anchors or hand them to a row or column, change the screen, a parent or a setting,
 * and read the rectangle again. Anchored places answer at once, whereas rows and columns are read
 * after a step. Rectangles are in screen pixels with y going up, while sizes and offsets are in
 * canvas units, of which the screen's width holds 750.
 */
#include "tests/engine/ui/screen_fixture.h"

namespace Velmor {
namespace {

using namespace Ui;
using Elements = ScreenFixture;

// On the 750 by 1334 screen the corner's x is 750 - 10 - 100 = 640 and its y 1334 - 20 - 50 =
// 1264. Fill takes left, top, right, bottom, so the inside is 700 - 1 - 3 = 696 wide. The hidden
// band still places its child.
TEST_F(Elements, PlacesFollowTheScreenAtItsWidthsScale) {
  const auto corner = AddElement(canvas, "Corner", At(TopRight, {10, 20}, {100, 50}));
  const auto band = Hidden(AddElement(canvas, "Band", BottomBand(200, 30, 25)));
  const auto inside = AddElement(band, "Inside", Fill(1, 2, 3, 4));
  EXPECT_EQ(corner->ScreenRect(), (Rect{640, 1264, 100, 50}));
  EXPECT_EQ(inside->ScreenRect(), (Rect{26, 34, 696, 194}));

  // Twice the width doubles each length, while the canvas stays 750 wide and grows in height.
  Resize(1500, 3000);
  EXPECT_EQ(ElementOf(canvas)->Size(), Vec2(750, 1500));
  EXPECT_EQ(corner->ScreenRect(), (Rect{1280, 2860, 200, 100}));
  EXPECT_EQ(inside->ScreenRect(), (Rect{52, 68, 1392, 388}));
  // The node sits at the element's top right corner, the one it is anchored by: 1280 + 200 and
  // 2860 + 100.
  EXPECT_EQ(corner->GetNode().Position(), Vec3(1480, 2960, 0));
}

TEST_F(Elements, AProgressBarFillsItsShareFromTheLeft) {
  const auto bar = AddProgressBar(canvas, "Bar", At(BottomLeft, {100, 100}, {400, 20}), BLUE, RED, 0);
  const Rect track = ElementOf(bar)->ScreenRect();
  EXPECT_EQ(bar->fill->ScreenRect().width, 0);
  bar->SetSize(0.25f);
  // A quarter of 400 is 100, so the fill ends at x 200, between the two pixels read next.
  EXPECT_EQ(bar->fill->ScreenRect(), (Rect{track.x, track.y, 100, 20}));
  const Picture quarter = Look();
  EXPECT_THAT(quarter.Pixel(150, 110), Shows(RED));
  EXPECT_THAT(quarter.Pixel(250, 110), Shows(BLUE));
  // Sizes are clamped to the range 0 to 1.
  bar->SetSize(7);
  EXPECT_EQ(bar->Size(), 1);
  EXPECT_EQ(bar->fill->ScreenRect(), track);
  bar->SetSize(-1);
  EXPECT_EQ(bar->Size(), 0);
}

TEST_F(Elements, PositionSizeAndNodeAgree) {
  const auto parent = AddElement(canvas, "Parent", Sized(400, 200));
  const auto child = AddElement(parent, "Child", TopBand(50, 10, 20));
  child->SetWidth(300);
  // The child stretches with its parent, so its size is held as a difference: 300 - 400 = -100.
  EXPECT_EQ(child->SizeDelta(), Vec2(-100, 50));

  // Local positions count from the parent's centre and anchored ones from its top edge, which is
  // 100 higher: 70 - 100 = -30. When the parent grows to 600 by 400, the anchored values stay,
  // which gives y = 200 - 30 = 170 and width 600 - 100 = 500.
  child->GetNode().SetLocalPosition({5, 70, 0});
  EXPECT_EQ(child->AnchoredPosition(), Vec2(5, -30));
  parent->SetSize({600, 400});
  EXPECT_EQ(child->GetNode().LocalPosition(), Vec3(5, 170, 0));
  EXPECT_EQ(child->Size(), Vec2(500, 50));

  // The comparison is exact. A value worked back from the node's position, as 200 + 0.1 - 200,
  // would come out slightly off in floats.
  child->SetAnchoredPosition({0.1f, 0.1f});
  EXPECT_EQ(child->AnchoredPosition(), Vec2(0.1f));
}

TEST_F(Elements, ANewParentKeepsTheAnchoredOrTheWorldPosition) {
  const auto small = AddElement(canvas, "Small", Box(0, 0, 100, 100));
  const auto large = AddElement(canvas, "Large", Box(200, 200, 400, 400));
  const auto badge = AddElement(small, "Badge", At(TopRight, {10, 10}, {20, 20}));
  AddElement(badge, "Dot", Fill(5));

  const Ref<Node> copy = badge->GetNode().Instantiate(large->GetNode());
  EXPECT_EQ(ElementOf(copy->Child(0))->ScreenRect(), (Rect{575, 575, 10, 10}));
  copy->SetParent(small->GetNode());
  EXPECT_EQ(ElementOf(copy)->ScreenRect(), (Rect{70, 70, 20, 20}));
  // Keeping the world position means a new anchored one. The badge's corner is at 90 and the new
  // anchor at 600, hence -510.
  copy->SetParent(large->GetNode(), Keep::World);
  EXPECT_EQ(ElementOf(copy)->ScreenRect(), (Rect{70, 70, 20, 20}));
  EXPECT_EQ(ElementOf(copy)->AnchoredPosition(), Vec2(-510));
}

TEST_F(Elements, ARowLinesUpItsActiveChildren) {
  const auto row = AddRow(canvas, "Row", Box(0, 0, 300, 100), 10);
  const auto first = AddElement(row, "First", Sized(40, 20));
  const auto second = AddElement(row, "Second", Sized(50, 20));
  const auto third = AddElement(row, "Third", At(TopLeft, {0, 0}, {60, 40}));
  second->GetNode().SetActive(false);
  Step();
  // The inactive child takes neither room nor spacing: 40 + 10 + 60 = 110, centred in 300, starts
  // at 95. The third child's own top left anchor no longer counts.
  EXPECT_EQ(first->ScreenRect(), (Rect{95, 40, 40, 20}));
  EXPECT_EQ(third->ScreenRect(), (Rect{145, 30, 60, 40}));

  second->GetNode().SetActive(true);
  row->alignment = TopRight;
  row->SetPadding(5);
  row->fitsLength = true;
  Step();
  // The length is 40 + 50 + 60, two gaps of 10 and padding of 5 at both ends. Padding works along
  // the row only, so the third child touches the top at 60 + 40 = 100.
  EXPECT_EQ(ElementOf(row)->Width(), 180);
  EXPECT_EQ(third->ScreenRect(), (Rect{115, 60, 60, 40}));

  // Padding on one side only: the right, where the row ends 11 past its last child.
  row->paddingStart = 0;
  row->paddingEnd = 11;
  Step();
  EXPECT_EQ(ElementOf(row)->Width(), 181);
  EXPECT_EQ(third->ScreenRect(), (Rect{110, 60, 60, 40}));
}

TEST_F(Elements, AColumnStacksItsActiveChildrenFromTheTop) {
  const auto column = AddColumn(canvas, "Column", Box(0, 0, 300, 400), 10);
  const auto first = AddElement(column, "First", Sized(100, 50));
  const auto second = AddElement(column, "Second", Sized(200, 60));
  const auto third = AddElement(column, "Third", At(BottomRight, {0, 0}, {40, 30}));
  second->GetNode().SetActive(false);
  Step();
  // Unlike the row, the column starts at its top edge: 400 - 50 = 350, then 350 - 10 - 30 = 310.
  EXPECT_EQ(first->ScreenRect(), (Rect{100, 350, 100, 50}));
  EXPECT_EQ(third->ScreenRect(), (Rect{130, 310, 40, 30}));

  second->GetNode().SetActive(true);
  column->alignment = BottomLeft;
  column->SetPadding(5);
  column->fitsLength = true;
  Step();
  // 50 + 60 + 30, two gaps of 10 and twice the padding of 5 make 170. The first child stays
  // topmost under bottom alignment too.
  EXPECT_EQ(ElementOf(column)->Height(), 170);
  EXPECT_EQ(first->ScreenRect(), (Rect{0, 115, 100, 50}));
  EXPECT_EQ(second->ScreenRect(), (Rect{0, 45, 200, 60}));
  EXPECT_EQ(third->ScreenRect(), (Rect{0, 5, 40, 30}));
}

}  // namespace
}  // namespace Velmor
