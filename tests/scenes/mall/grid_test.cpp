/*
 * Exercises a recycling grid view on a simulated screen: where its cells are placed, which indexes
 * have nodes, how nodes pass from cells that leave to cells that enter, and how it scrolls. A test
 * builds a grid and a hidden template, sets the layout rules, and then starts the show, whose
 * callback records what was bound. Moving the content by hand takes effect on the next world
 * frame, so the checks on visible cells come after one. Expected positions have y falling
 * downwards from the top of the content.
 */
#include "scenes/mall/clothes/clothes_layout.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/grid/grole_base_grid_view_cell.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

using namespace Ui;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Grid = GRoleBaseGridView;

// Holds one grid at a time; Build replaces the grid and the template, and Show needs both.
class Grids : public ScreenFixture {
protected:
  /// A grid in a viewport of this size at the screen's bottom left, and cells of that size.
  void Build(Vec2 viewport, Vec2 cell, Grid::Corner corner = Grid::Corner::UpperLeft, bool vertical = true) {
    grid = AddScrollView<Grid>(canvas, "Grid", Box(0, 0, viewport.x, viewport.y),
                               vertical ? Scrolls::Vertically : Scrolls::Horizontally);
    grid->SetMovementAxis(vertical ? GRoleBaseScrollRect::MovementAxis::Vertical
                                   : GRoleBaseScrollRect::MovementAxis::Horizontal);
    grid->SetStartCorner(corner);
    cellTemplate = ElementOf(Hidden(AddPlate(canvas, "Cell", At(TopLeft, {0, 0}, cell), INK)));
  }

  // Binds anew from an empty record. Only `bound` is cleared: `cells` keeps entries from earlier
  // shows until the same index is bound again.
  void Show(int count) {
    bound.clear();
    grid->StartShow(cellTemplate, count, [this](int index, const Ref<Element>& cell) {
      bound.push_back(index);
      cells[index] = cell;
    });
  }

  // Sorted, so that the tests don't depend on the order in which the dictionary yields its
  // entries.
  std::vector<int> Visible() const {
    std::vector<int> indexes;
    for (const auto& [index, cell] : grid->cellRTDict()) indexes.push_back(index);
    std::ranges::sort(indexes);
    return indexes;
  }

  Ref<Grid> grid;
  Ref<Element> cellTemplate;
  // Indexes in the order of their binding since the last clear; a test clears it midway to see
  // just the cells bound by one move.
  std::vector<int> bound;
  // The element last bound to each index. An entry stays after its cell has left the view, when
  // the element may already serve another index.
  std::map<int, Ref<Element>> cells;
};

TEST_F(Grids, PlacesCellsFromTheirStartCorner) {
  struct Case {
    Grid::Corner corner;
    int index;
    Vec2 position;
  };
  // Cells 100 x 50, hung from their top left corners, in four columns of 400 units: the gap across comes out as 0.
  for (const Case& test : {Case{Grid::Corner::UpperLeft, 8, {0, -100}}, Case{Grid::Corner::UpperLeft, 9, {100, -100}},
                           Case{Grid::Corner::LowerRight, 0, {300, -100}}, Case{Grid::Corner::UpperRight, 0, {300, 0}},
                           Case{Grid::Corner::LowerLeft, 9, {100, 0}}}) {
    // Ten cells in four columns make three rows. From the lower right, cell 0 takes column 3 of
    // the bottom row, so x = 3 * 100 and y = -2 * 50; from the lower left, cell 9 is in the third
    // row up, which is the top one, at y = 0.
    Build({400, 600}, {100, 50}, test.corner);
    grid->SetConstraint(Grid::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    Show(10);
    EXPECT_EQ(grid->GetCellPos(test.index), test.position) << "corner " << static_cast<int>(test.corner);
    EXPECT_THAT(Visible(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    grid->GetNode().DestroyNow();
  }
}

TEST_F(Grids, ACountBelowOneIsStoredAsOne) {
  Build({400, 600}, {100, 50});
  grid->SetConstraintCount(0);
  EXPECT_EQ(grid->constraintCount(), 1);
  grid->SetConstraintCount(-3);
  EXPECT_EQ(grid->constraintCount(), 1);
}

// Four cells of 150 fit in 700. The full row spans 700 - 2 * (20 + 20) = 620, which leaves (620 -
// 600) / 3 = 6.667 for each gap.
TEST_F(Grids, AFullRowSpansTheContentLessTwiceItsMarginsAndAShortOneIsAligned) {
  Build({700, 600}, {150, 100});
  grid->SetPadding({.left = 20, .right = 20});
  grid->SetSpacing({20, 0});
  struct Case {
    Grid::Alignment alignment;
    float firstLeft;
  };
  for (const Case& test : {Case{Grid::Alignment::LeftOrUpper, 20}, Case{Grid::Alignment::CenterOrMiddle, 40},
                           Case{Grid::Alignment::RightOrLower, 60}}) {
    // Showing a full row overwrites the spacing with the computed gap, so each round has to set 20
    // again to start alike.
    grid->SetSpacing({20, 0});
    grid->SetChildAlignment(test.alignment);
    Show(8);
    EXPECT_NEAR(grid->spacing().x, 6.667f, 1e-3);
    EXPECT_FLOAT_EQ(grid->GetCellPos(0).x, test.firstLeft);
    EXPECT_NEAR(grid->GetCellPos(3).x + 150 - test.firstLeft, 620, 1e-3) << "a full row of four";
    grid->Clear();
    // Three cells with the gap of 6.667 take 463.333 of the 620; the alignment, cast to 0, 1 or 2,
    // puts none, half or all of the remainder before the first.
    Show(3);
    EXPECT_NEAR(grid->GetCellPos(0).x, test.firstLeft + (620 - 463.333f) * static_cast<float>(test.alignment) / 2, 1e-3)
        << "a short row keeps the spacing";
    grid->Clear();
  }
}

// The sizes mirror the vertical case, so the gap comes to (620 - 600) / 3 again, now between rows.
TEST_F(Grids, AHorizontalGridSpacesItsRowsAsAVerticalOneItsColumns) {
  Build({600, 700}, {100, 150}, Grid::Corner::UpperLeft, false);
  grid->SetPadding({.top = 20, .bottom = 20});
  grid->SetSpacing({0, 20});
  Show(8);
  EXPECT_NEAR(grid->spacing().y, 6.667f, 1e-3);
  EXPECT_NEAR(grid->GetCellPos(1).y, -(20 + 150 + 6.667f), 1e-3) << "the second row, under the top margin";
}

TEST_F(Grids, NoCellsShowNothing) {
  Build({400, 600}, {100, 50});
  Show(0);
  EXPECT_THAT(Visible(), IsEmpty());
  // A drag and a second of frames make the empty grid update, which must not bind anything either.
  fingers.Swipe({200, 300}, {200, 100});
  fingers.Wait(1);
  EXPECT_THAT(bound, IsEmpty());
  EXPECT_EQ(grid->content->GetNode().ChildCount(), 0);
}

TEST_F(Grids, KeepsNodesOnlyForTheCellsInViewAndReusesThoseThatLeave) {
  Build({800, 600}, {200, 200});
  grid->SetConstraint(Grid::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  grid->SetSpacing({0, 20});
  grid->SetPadding({.top = 10, .bottom = 10});
  Show(30);
  // Thirty cells fill eight rows: 8 * 200 + 7 * 20 + 10 + 10 = 1760.
  EXPECT_FLOAT_EQ(grid->content->Height(), 1760);
  EXPECT_THAT(Visible(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

  // Row r spans 10 + 220r to 210 + 220r. The view from 450 to 1050 therefore starts exactly at row
  // 2 and cuts row 4, while row 1 ended at 430.
  grid->content->SetAnchoredPosition({0, 450});
  world.Frame(Fingers::FRAME);
  EXPECT_THAT(Visible(), ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
  std::set<Element*> row2;
  for (int index = 8; index < 12; ++index) row2.insert(&*cells[index]);

  // Rows 3 and 4 stay in view across the next move, so only row 5 may be bound again.
  bound.clear();
  grid->content->SetAnchoredPosition({0, 670});
  world.Frame(Fingers::FRAME);
  EXPECT_THAT(Visible(), ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23));
  EXPECT_THAT(bound, ElementsAre(20, 21, 22, 23));
  std::set<Element*> row5;
  for (int index = 20; index < 24; ++index) row5.insert(&*cells[index]);
  EXPECT_EQ(row5, row2) << "the nodes of the row that left";
  for (const auto& [index, cell] : grid->cellRTDict()) EXPECT_TRUE(cell->GetNode().IsActive()) << index;
  EXPECT_EQ(grid->content->GetNode().ChildCount(), 12) << "nodes for one screenful";

  // Clearing drops the nodes but not the count of cells.
  grid->Clear();
  EXPECT_EQ(grid->content->GetNode().ChildCount(), 0);
  EXPECT_EQ(grid->cellCount(), 30);
}

TEST_F(Grids, ACellHandedOnShowsTheGoodItComesTo) {
  Build({800, 600}, {200, 200});
  grid->SetConstraint(Grid::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  grid->SetSpacing({0, 20});
  grid->SetPadding({.top = 10, .bottom = 10});
  // A clothes cell, as the accessories page has them: several goods selected at once.
  const auto face = cellTemplate;
  // The component goes on the template before the show starts, because the callback looks it up on
  // every cell it is given.
  const auto cell = Attach<GRoleClothPartGridViewCell>(face);
  cell->selectedBg = Hidden(AddElement(face, "Selected", Fill()))->GetNode();
  cell->normalView = AddElement(face, "Normal", Fill())->GetNode();
  cell->toGetView = Hidden(AddElement(face, "ToGet", Fill()))->GetNode();
  const auto selected = std::make_shared<const std::vector<int>>(std::vector<int>{1, 18});
  std::vector<std::shared_ptr<RoleGood>> goods;
  // Only good 1 has a zero balance, so the node of cell 1 is the one whose state could linger
  // after reuse.
  for (int index = 0; index < 30; ++index) {
    goods.push_back(std::make_shared<RoleGood>(RoleGood{.goodId = 100 + index, .balance = index == 1 ? 0u : 1u}));
  }
  bound.clear();
  // The callback runs again when cells come into view, and it reads the goods and the selection by
  // reference, so both must outlive the scrolling below.
  grid->StartShow(cellTemplate, 30, [&](int index, const Ref<Element>& shown) {
    cells[index] = shown;
    shown->GetNode().FindComponent<GRoleClothPartGridViewCell>()->SetBaseModel(goods[index], index, selected, {});
  });
  const auto views = [&](int index) {
    const Ref<GRoleClothPartGridViewCell> shown =
        cells.at(index)->GetNode().FindComponent<GRoleClothPartGridViewCell>();
    return std::vector<bool>{shown->toGetView->IsSwitchedOn(), shown->normalView->IsSwitchedOn(),
                             shown->selectedBg->IsSwitchedOn()};
  };
  EXPECT_EQ(views(1), (std::vector<bool>{true, false, false})) << "selected, and not held";
  const Element* toGet = &*cells[1];

  grid->content->SetAnchoredPosition(
      {0, 450});  // The first two rows leave, and their nodes come back for the next two, the last first.
  world.Frame(Fingers::FRAME);
  // Asserted first, since the views of cell 18 prove nothing about leftover state unless it took
  // over that very node.
  ASSERT_EQ(&*cells[18], toGet) << "the node of the cell that showed how to get its good";
  EXPECT_EQ(views(18), (std::vector<bool>{false, true, true})) << "selected, and held";
  EXPECT_EQ(views(19), (std::vector<bool>{false, true, false})) << "the node of the first cell";
}

TEST_F(Grids, ANotchOfTheWheelMovesTheGoodsByARow) {
  const auto page = AddElement(canvas, "Page", Box(0, 0, 750, 700));
  grid = AddGoodsGrid(page, "Goods");
  cellTemplate = ElementOf(Hidden(AddPlate(canvas, "Cell", At(TopLeft, {0, 0}, {158, 196}), INK)));
  Show(40);
  // Cell 4 opens the second row of four; y falls downwards, so this difference is the positive
  // height of a row with its gap.
  const float row = grid->GetCellPos(0).y - grid->GetCellPos(4).y;
  const float before = grid->content->AnchoredPosition().y;
  ASSERT_THAT(Visible(), Not(Contains(16)));
  fingers.Scroll(MiddleOf(page), {0, -1});
  EXPECT_NEAR(grid->content->AnchoredPosition().y - before, row, 1) << "the goods go up by one row";
  EXPECT_THAT(Visible(), Contains(16)) << "and the next row comes into view";
}

TEST_F(Grids, AHorizontalGridShowsTheColumnsInView) {
  // Two rows of cells 100 wide with gaps of 20, in a viewport of 300: columns of 120 units.
  Build({300, 200}, {100, 100}, Grid::Corner::UpperLeft, false);
  grid->SetConstraint(Grid::Constraint::FixedRowCount);
  grid->SetConstraintCount(2);
  grid->SetSpacing({20, 0});
  Show(21);
  // Twenty-one cells in two rows need eleven columns, the last with a single cell.
  EXPECT_FLOAT_EQ(grid->content->Width(), 11 * 100 + 10 * 20);
  EXPECT_THAT(Visible(), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(grid->GetCellPos(3), Vec2(120, -100)) << "down the column first";

  // Column c spans 120c to 120c + 100, and the content moves left to show later columns. The view
  // from 250 to 550 cuts columns 2 and 4, and both count as visible.
  grid->content->SetAnchoredPosition({-250, 0});
  world.Frame(Fingers::FRAME);
  EXPECT_THAT(Visible(), ElementsAre(4, 5, 6, 7, 8, 9)) << "the columns from 240 to 580";
  grid->content->SetAnchoredPosition({-1000, 0});
  world.Frame(Fingers::FRAME);
  EXPECT_THAT(Visible(), ElementsAre(16, 17, 18, 19, 20)) << "the last column holds one";
}

TEST_F(Grids, FocusingGlidesToACellThatWasOutOfView) {
  Build({400, 600}, {100, 100});
  grid->SetConstraint(Grid::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  Show(80);
  grid->ScrollToCell(79);
  // The glide needs frames to run, so right after the call the last cell still has no node.
  EXPECT_FALSE(grid->GetCellByIndex(79)) << "not yet";
  fingers.Wait(0.6f);
  EXPECT_TRUE(grid->GetCellByIndex(79));
  EXPECT_NEAR(grid->normalizedPosition().y, 0, 1e-4) << "at the bottom end, not with the cell in the middle";
  // Cell 40 lies halfway down the content, far enough from both ends to be centred, unlike the
  // last one.
  grid->ScrollToCell(40);
  fingers.Wait(0.6f);
  const Rect view = grid->viewport->ScreenRect();
  EXPECT_NEAR(grid->GetCellByIndex(40)->ScreenRect().Center().y, view.Center().y, 1);
}

TEST_F(Grids, AskForMoreWhenADragLetsGoBelowTheEnd) {
  Build({400, 600}, {100, 100});
  grid->SetConstraint(Grid::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  Show(40);
  int asked = 0;
  grid->OnAddCallback = [&] { ++asked; };
  // Starts at the bottom end, so that any further move upwards of the content goes past it.
  grid->SetVerticalPosition(0);
  fingers.Scroll({200, 300}, {0, -40});
  fingers.Wait(1);
  EXPECT_EQ(asked, 0) << "never for the wheel";
  fingers.Swipe({200, 100}, {200, 500});
  EXPECT_EQ(asked, 1);
  // Gives the content time to come back to its end before the next drag, which pulls it the other
  // way.
  fingers.Wait(1);
  fingers.Swipe({200, 160}, {200, 100});
  EXPECT_EQ(asked, 1) << "not while the content is within its ends";
}

}  // namespace
}  // namespace Kivo
