/*
 * Scrolls a horizontal list in a 300-wide viewport and checks which cells it shows, how it reuses
 * their nodes and what a drag reports. Build only sets the list up; its first layout comes with
 * the next frame, so a test can still change the list in between. The cells are read back through
 * their labels, into which NumberList writes the index of each cell that appears.
 */
#include "kit/lists/grole_list_view.h"
#include "kit/lists/grole_scroll_rect.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

using namespace Ui;
using testing::ElementsAre;
using testing::IsEmpty;

class NumberList : public GRoleListView {
public:
  void SetCount(int count) {
    cellCount = count;
    LayOut();
  }

  bool broken = false;

protected:
  // Throws before the base class has made any cell, so a broken list fails with nothing half done.
  // Otherwise the base runs first, because the labels can only be set on cells that it has put
  // into cellRTDict.
  void AppearCells() override {
    if (broken) throw Error("no data");
    GRoleListView::AppearCells();
    for (const int index : appearIndexes) {
      cellRTDict.at(index)->GetNode().FindComponent<Label>()->SetText(std::to_string(index));
    }
  }
};

class Lists : public ScreenFixture {
protected:
  /// Cells 100 wide in a viewport of 300.
  void Build(int count) {
    Node::Assemble("Picker", canvas->GetNode(), [&](Node& root) {
      root.AddComponent<Element>()->SetPlace(Fill());
      const auto cell = Hidden(AddPlate(root, "Cell", Sized(100, 80), INK, 16));
      AddLabel(cell, "Number", Fill(), "", {}, WHITE);
      scroll = AddScrollView<GRoleScrollRect>(root, "List", Box(100, 0, 300, 100), Scrolls::Horizontally);
      list = Attach<NumberList>(scroll);
      list->cellTemplate = ElementOf(cell);
      list->cellCount = count;
    });
  }

  /// The numbers on the active cells, from the lowest in the drawing order.
  std::vector<int> Shown() const {
    // The template's label is empty, and std::stoi throws on an empty text, so a visible cell that
    // was never numbered fails the test as well.
    std::vector<int> numbers;
    for (const auto& label : scroll->GetNode().FindComponents<Label>()) numbers.push_back(std::stoi(label->Text()));
    return numbers;
  }

  int CellsMade() const { return scroll->content->GetNode().ChildCount(); }
  float Position() const { return scroll->NormalizedPosition().x; }

  Ref<GRoleScrollRect> scroll;
  Ref<NumberList> list;
};

TEST_F(Lists, PlacesTheCellsInViewWithLowerOnesOnTop) {
  Build(5);
  Step();
  // Five cells of 100, four gaps of 10 and a margin of 10 at both ends make 560.
  EXPECT_EQ(scroll->content->Width(), 560);
  EXPECT_THAT(Shown(), ElementsAre(2, 1, 0));
  std::vector<float> middles;
  list->UpdateCells([&](int, const Ref<Element>& cell) { middles.push_back(MiddleOf(cell).x); });
  EXPECT_THAT(middles, ElementsAre(160, 270, 380));

  list->SetCount(2);
  EXPECT_THAT(Shown(), ElementsAre(1, 0));
  list->SetCount(0);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Lists, AThousandCellsShareAFewNodes) {
  Build(1000);
  // Ten swipes of 280 move about 2800, or some 25 cells of 110 each, hence numbers above 20.
  for (int i = 0; i < 10; ++i) fingers.Swipe({390, 50}, {110, 50}, 4);
  fingers.Wait(4);
  ASSERT_THAT(Shown(), testing::Each(testing::Gt(20)));
  list->UpdateCells([](int index, const Ref<Element>& cell) {
    EXPECT_EQ(cell->GetNode().FindComponent<Label>()->Text(), std::to_string(index));
    EXPECT_EQ(cell->AnchoredPosition().x, 60 + 110 * index);
  });
  Look().Keep("list");

  scroll->SetHorizontalPosition(1);
  Step();
  EXPECT_THAT(Shown(), ElementsAre(999, 998, 997));
  // Five cells in view would need three whole ones and four gaps, 340 in all, which is more than
  // the viewport's 300.
  EXPECT_LE(CellsMade(), 4);
}

TEST_F(Lists, ANegativeCountSwitchesItOff) {
  Build(-1);
  fingers.Swipe({390, 50}, {110, 50});
  EXPECT_EQ(CellsMade(), 0);
  EXPECT_EQ(scroll->content->Width(), 0);
}

TEST_F(Lists, OutlivesAFirstLayoutThatThrows) {
  Build(9);
  list->broken = true;
  Step();
  EXPECT_THAT(std::exchange(errors, {}), testing::Contains("GRoleListView, no data"));
  list->broken = false;
  scroll->SetHorizontalPosition(1);
  Step();
  EXPECT_THAT(Shown(), ElementsAre(8, 7, 6));
}

TEST_F(Lists, ADragIsReportedAndCanEndInAGlide) {
  Build(5);
  std::vector<float> reports;
  scroll->OnScrollBegin().Add([&](Vec2 position) { reports.push_back(position.x); });
  scroll->OnScrollEnd().Add([&](Vec2 position) {
    reports.push_back(position.x);
    scroll->ScrollToPosition(position.x, 1);
  });
  fingers.Swipe({390, 50}, {260, 50}, 2);
  // The glide set off at the end of the drag starts from the reported 0.25 and ends at 1.
  EXPECT_THAT(reports, ElementsAre(testing::FloatNear(0, 1e-5f), testing::FloatEq(0.25f)));
  fingers.Wait(0.5f);
  EXPECT_NEAR(Position(), 0.75, 1e-3);
  fingers.Wait(0.3f);
  EXPECT_FLOAT_EQ(Position(), 1);

  scroll->ScrollToPosition(1, 0);
  // Starts and ends at 0.5, so movement after this call could only come from the glide before it.
  scroll->ScrollToPosition(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  fingers.Wait(0.2f);
  EXPECT_FLOAT_EQ(Position(), 0.5f) << "the earlier glide has ended";
}

}  // namespace
}  // namespace Kivo
