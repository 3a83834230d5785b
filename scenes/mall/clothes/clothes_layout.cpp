/*
 * Builds the clothes page as a tree of nodes and gives each controller the controls that it
 * drives; no goods are loaded or chosen here. AddClothesMode makes the tab bar, then the pages,
 * then a loading mask over them. Each page comes from AddTab with a grid and an inactive cell
 * template, which the page's controller later passes to the grid to be cloned for its goods. The
 * grid and the clothes cell are also offered to other files, so a new cell size or gap here
 * changes those users too.
 */
#include "scenes/mall/clothes/clothes_layout.h"

#include "kit/look/widgets.h"
#include "scenes/mall/clothes/grole_test_part_view_controller.h"
#include "scenes/mall/grid/grole_mall_widgets.h"
#include "scenes/mall/views/frame_layout.h"
#include "scenes/mall/views/mall_sprites.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

constexpr float BAR_HEIGHT = 112;
constexpr float TAB_WIDTH = 150;
constexpr Vec2 CELL_SIZE{158, 196};
// The icon in the ToGet view is 24 smaller, so 108 a side.
constexpr float ICON_SIDE = 132;
constexpr float CELL_GAP = 18;

// Returns the node, not the picture, because the cells hold their badges and frames as nodes. The
// picture takes no hits, so a tap on a badge still reaches the cell's button below it.
Ref<Node> Sprite(const Parent& parent, std::string name, const Place& place, std::string_view sprite,
                 bool sliced = false) {
  const auto picture = AddPicture(parent, std::move(name), place, MallViewAtlas()->GetSprite(sprite));
  picture->takesHits = false;
  if (sliced) picture->SetColor(Color::White());
  return picture->GetNode();
}

/// The badges sit in the cell's top-left corner.
Place BadgeCorner() { return At(TopLeft, {8, 8}, {64, 34}); }

/// Kept inactive; the grid clones it and switches the clones on.
template <std::derived_from<GRoleBaseGridViewCell> Cell>
Ref<Cell> AddCellTemplate(const Parent& parent, std::string name) {
  // This plate is the cell's root: the cell component and the button both sit on it, so a clone of
  // the template brings them along.
  const auto face = AddPlate(parent, std::move(name), At(TopLeft, {0, 0}, CELL_SIZE), WELL, CELL_RADIUS);
  const auto cell = Attach<Cell>(face);
  cell->button = MakeControl<Button>(face);
  cell->button->pressedTint = PRESSED_TINT;
  // Also the first picture of the icons below, which are made before any good is known.
  cell->m_bgSprite = MallViewAtlas()->GetSprite("standby");

  // Icon and badges share one parent, so that a clothes cell can swap them as a whole for its
  // ToGet view.
  const auto normal = AddElement(face, "Normal", Fill());
  cell->iconImage = AddPicture(normal, "Icon", At(Center, {0, 6}, Vec2(ICON_SIDE)), cell->m_bgSprite);
  cell->iconImage->takesHits = false;
  cell->freeIcon = Sprite(normal, "Free", BadgeCorner(), "free");
  cell->hotIcon = Sprite(normal, "Hot", BadgeCorner(), "hot");
  cell->selectedBg = Hidden(Sprite(face, "Selected", Fill(), "selected", true));
  // The veil lies over the whole cell but takes no hits, so the cell can still be tapped while it
  // is loading.
  const auto loading = AddPlate(face, "Loading", Fill(), PAPER.WithAlpha(0.6f), CELL_RADIUS);
  loading->takesHits = false;
  AddLoadingView(loading, "Spinner", Sized(48, 48));
  cell->loading = Hidden(loading)->GetNode();

  // These fields exist in the clothes cell alone. The test is made at compile time, so the
  // template also builds for cells without them.
  if constexpr (std::is_same_v<Cell, GRoleClothPartGridViewCell>) {
    cell->normalView = normal->GetNode();
    cell->activitiesIcon = Sprite(normal, "Activity", BadgeCorner(), "activity");
    const auto toGet = Hidden(AddElement(face, "ToGet", Fill()));
    cell->toGetView = toGet->GetNode();
    cell->toGetIconImage = AddPicture(toGet, "Icon", At(Center, {0, 22}, Vec2(ICON_SIDE - 24)), cell->m_bgSprite);
    cell->toGetIconImage->takesHits = false;
    cell->toGetIconImage->SetAlpha(0.55f);
    cell->toGetHotIcon = Sprite(toGet, "Hot", BadgeCorner(), "hot");
    cell->toGetActivitiesIcon = Sprite(toGet, "Activity", BadgeCorner(), "activity");
    Sprite(toGet, "Frame", Fill(), "selected", true);
    // The picture keeps its hits, unlike the others in the cell, because it is a button of its own
    // on top of the cell's.
    cell->toGetButton = MakeControl<Button>(
        AddPicture(toGet, "GetIt", At(Bottom, {0, 12}, {120, 44}), MallViewAtlas()->GetSprite("toget")));
  }
  if constexpr (std::is_same_v<Cell, GRoleTestGridViewCell>) {
    cell->m_id = AddLabel(face, "Id", BottomBand(32, 4), "", CAPTION, QUIET_TEXT);
  }
  cell->debugGoodIdTxt = AddGoodIdLabel(face);
  return Hidden(cell);
}

/// A page of goods: a grid below the bar, with its cell template beside it.
template <std::derived_from<GRoleBasePartViewController> Tab,
          std::derived_from<GRoleBaseGridViewCell> Cell = GRoleClothPartGridViewCell>
Ref<GRoleBasePartViewController> AddTab(const Parent& pages, std::string name) {
  const auto page = Hidden(Add<Tab>(pages, std::move(name), Fill()));
  page->m_UIGridView = AddGoodsGrid(page, "Grid");
  page->cellTemplate = ElementOf(AddCellTemplate<Cell>(page, "CellTemplate"));
  return page;
}

// The bar's view and its controller sit on the same node as the scroll view, and the tab template
// is inside it.
Ref<GRoleDIYTopBarViewController> AddTopBar(const Parent& parent) {
  const auto list = AddScrollView(parent, "TopBar", TopBand(BAR_HEIGHT), Scrolls::Horizontally);
  list->movementType = ScrollView::MovementType::Clamped;
  // The plate is invisible and only gives the tab its size and its area for taps.
  const auto templateFace =
      Hidden(AddPlate(list, "TabTemplate", At(Left, {0, 0}, {TAB_WIDTH, BAR_HEIGHT}), Color::Clear()));
  const auto tab = Attach<GRoleDIYTopBarCell>(templateFace);
  tab->button = MakeControl<Button>(templateFace);
  tab->button->pressedTint = PRESSED_TINT;
  tab->defaultImage = AddPicture(templateFace, "Default", Sized(88, 88));
  tab->selectedImage = AddPicture(templateFace, "Selected", Sized(88, 88));
  tab->defaultImage->takesHits = tab->selectedImage->takesHits = false;

  const auto bar = Attach<GRoleDIYTopBarView>(list);
  bar->cellTemplate = ElementOf(templateFace);
  // Without gaps the tabs lie edge to edge: six of them take 6 x 150 = 900 units.
  bar->paddingLeft = bar->paddingRight = bar->spacingX = 0;
  const auto controller = Attach<GRoleDIYTopBarViewController>(list);
  controller->m_diyTopBarView = bar;
  controller->m_iconAtlas = MallViewAtlas();
  // Added to the parent and not to the list, so the line stays in place when the tabs scroll.
  AddPlate(parent, "Rule", TopBand(2, BAR_HEIGHT, MARGIN), TEXT.WithAlpha(0.06f))->takesHits = false;
  return controller;
}

}  // namespace

Ref<GRoleBaseGridView> AddGoodsGrid(const Ui::Parent& parent, std::string name) {
  const auto grid = AddScrollView<GRoleBaseGridView>(parent, std::move(name), Fill(), Scrolls::Vertically);
  grid->SetMovementAxis(GRoleBaseScrollRect::MovementAxis::Vertical);
  grid->SetConstraint(GRoleBaseGridView::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  grid->SetSpacing({0, CELL_GAP});
  // Four cells and the side paddings take 4 x 158 + 2 x 20 = 672 units; a row takes 196 + 18 =
  // 214.
  grid->SetPadding({.left = 20, .right = 20, .top = 16, .bottom = 48});
  // A wheel counts in lines: one is a row.
  grid->scrollSensitivity = CELL_SIZE.y + CELL_GAP;
  return grid;
}

Ref<Label> AddGoodIdLabel(const Ui::Parent& cell) {
  const auto label =
      AddLabel(cell, "GoodIdDebug", BottomBand(28, 2), "", {.size = 20, .bold = true}, Color::Hex(0xe0303a));
  label->takesHits = false;
  return Hidden(label);
}

Ref<GRoleClothPartGridViewCell> AddClothCellTemplate(const Ui::Parent& parent, std::string name) {
  return AddCellTemplate<GRoleClothPartGridViewCell>(parent, std::move(name));
}

Ref<GRoleDIYViewController> AddClothesMode(const Ui::Parent& parent, std::string name, const Place& place) {
  const auto mode = Add<GRoleDIYViewController>(parent, std::move(name), place);
  mode->m_roleDIYTopBarVC = AddTopBar(mode);
  // The pages start at 114: the bar's 112 and the 2 of the line below it.
  const auto pages = AddElement(mode, "Pages", Fill(0, BAR_HEIGHT + 2, 0, 0));
  mode->m_topVC = AddTab<GRoleTopPartViewController>(pages, "Top");
  mode->m_bottomVC = AddTab<GRoleBottomPartViewController>(pages, "Bottom");
  mode->m_sockVC = AddTab<GRoleSockPartViewController>(pages, "Sock");
  mode->m_shoesVC = AddTab<GRoleShoesPartViewController>(pages, "Shoes");
  mode->m_accessoriesVC = AddTab<GRoleAccessoriesPartViewController>(pages, "Accessories");
  mode->m_testVC = AddTab<GRoleTestPartViewController, GRoleTestGridViewCell>(pages, "Test");
  // Added after the pages so that it covers them. It is left active and keeps its hits, unlike the
  // veil of a cell.
  const auto mask = AddPlate(pages, "Loading", Fill(), PAPER);
  AddLoadingView(mask, "Spinner", At(Top, {0, 160}, {72, 72}));
  mode->m_loadingMask = mask->GetNode();
  return mode;
}

}  // namespace Kivo
