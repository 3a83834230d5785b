/*
 * Builds the element tree of the outfit page and hands its parts to the controllers and cells
 * through their public fields. AddOutfitMode is the entry: it makes the bar with its three tabs,
 * then the three pages below it, each with its own builder. The builders of cells make one hidden
 * template each, which the grids show their entries from. Parts that depend on data mostly start
 * hidden, and the code that fills a cell switches them. The sizes lean on one another, so the
 * constants at the top and the insets below change together.
 */
#include "scenes/mall/outfits/outfits_layout.h"

#include "kit/look/widgets.h"
#include "scenes/mall/clothes/clothes_layout.h"
#include "scenes/mall/grid/grole_mall_widgets.h"
#include "scenes/mall/outfits/grole_my_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_official_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_private_view_contoller.h"
#include "scenes/mall/outfits/grole_receive_view_controller.h"
#include "scenes/mall/views/frame_layout.h"
#include "scenes/mall/views/mall_sprites.h"
#include "scenes/mall/widgets/outfit_sprites.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;
using Pellix::GRoleMultiButton;

// The pages begin 4 below the bar, so the lookup panel's height is reckoned from this value as
// well.
constexpr float BAR_HEIGHT = 76;
/// A preview is 364 x 640; the cell's picture keeps that shape.
constexpr Vec2 OWN_CELL{160, 272};
// A width of 118 gives 118 * 640 / 364, about 207.5, hence the height of 207.
constexpr Vec2 PREVIEW{118, 207};
// The preview starts at 7 and is 207 high, so it ends at 214, where the caption begins; 272 - 214
// leaves 58 for the two lines.
constexpr float CAPTION_TOP = 214;
constexpr Vec2 OFFICIAL_CELL{158, 196};
// The height of a row with its gap: the cell takes 112 - 12 = 100, and the grid's spacing adds the
// 12 again.
constexpr float RECEIVE_ROW = 112;

// Takes its sprite from the outfit atlas. By default the picture takes no hits, so that a tap on
// it reaches the control it decorates.
Ref<SpriteView> Picture(const Parent& parent, std::string name, const Place& place, std::string_view sprite,
                        bool takesHits = false) {
  const auto picture = AddPicture(parent, std::move(name), place, OutfitAtlas()->GetSprite(sprite));
  picture->takesHits = takesHits;
  return picture;
}

// The same for sprites of the mall's own atlas; the two atlases have separate names, so a sprite
// must be asked of the right one.
Ref<SpriteView> MallPicture(const Parent& parent, std::string name, const Place& place, std::string_view sprite) {
  const auto picture = AddPicture(parent, std::move(name), place, MallViewAtlas()->GetSprite(sprite));
  picture->takesHits = false;
  return picture;
}

// A half-clear plate over the whole cell with the spinner in its middle. The plate's node is
// returned, so one switch shows or hides both, and it takes no hits.
Ref<Node> AddCellSpinner(const Parent& face) {
  const auto loading = AddPlate(face, "Loading", Fill(), PAPER.WithAlpha(0.6f), CELL_RADIUS);
  loading->takesHits = false;
  AddLoadingView(loading, "Spinner", Sized(48, 48));
  return Hidden(loading)->GetNode();
}

Ref<Pellix::GRoleOOTDTopBarCell> AddTab(const Parent& bar, std::string name, std::string caption, float x) {
  // The plate is fully clear: it is there to give the button a face of the tab's whole size, not
  // to be seen.
  const auto face = AddPlate(bar, std::move(name), At(Left, {x, 0}, {200, BAR_HEIGHT}), Color::Clear());
  const auto cell = Attach<Pellix::GRoleOOTDTopBarCell>(face);
  cell->text = AddLabel(face, "Title", Fill(0, 0, 0, 10), std::move(caption), {.size = 30}, TEXT);
  cell->selectedLine = Hidden(AddPlate(face, "Line", At(Bottom, {0, 8}, {44, 6}), ACCENT, Plate::ROUND))->GetNode();
  cell->button = MakeControl<Button>(face);
  return cell;
}

/// A grid of the page, its rows centred.
Ref<Pellix::GRoleBaseGridView> AddGrid(const Parent& parent, float rowHeight) {
  const auto grid = AddGoodsGrid(parent, "Grid");
  grid->SetChildAlignment(Pellix::GRoleBaseGridView::Alignment::CenterOrMiddle);
  // The callers pass the row's height with its gap, so each grid scrolls in proportion to its own
  // rows: 272 + 18 = 290 for the user's outfits, 196 + 18 = 214 for the official ones.
  grid->scrollSensitivity = rowHeight;
  return grid;
}

/// One favourite: its preview over a caption of two lines, the quota or the designer with the expiry.
Ref<GRoleMyGridViewCell> AddOwnCell(const Parent& parent) {
  const auto face = AddPlate(parent, "CellTemplate", At(TopLeft, {0, 0}, OWN_CELL), WELL, CELL_RADIUS);
  const auto cell = Attach<GRoleMyGridViewCell>(face);
  cell->button = MakeControl<GRoleMultiButton>(face);
  cell->button->pressedTint = PRESSED_TINT;
  AddPicture(face, "Empty", Fill(), OutfitAtlas()->GetSprite("empty"))->takesHits = false;

  // The stage is 208 high and starts at 6, so it too ends at 214. Its radius is smaller by the
  // same 6 as its inset, which keeps its corners parallel to the cell's.
  const auto stage = AddPlate(face, "Stage", TopBand(CAPTION_TOP - 6, 6, 6), PAPER.WithAlpha(0.7f), CELL_RADIUS - 6);
  stage->takesHits = false;
  cell->m_avatar = AddPicture(face, "Preview", At(Top, {0, 7}, PREVIEW));
  // The preview has a control of its own beside the one on the face, so a tap on the picture can
  // be told from a tap on the rest of the cell.
  cell->avatarButton = MakeControl<GRoleMultiButton>(cell->m_avatar);
  cell->m_save = Hidden(Picture(face, "Keep", At(Center, {0, 0}, {160, 200}), "keep"))->GetNode();

  // The quota and the designer's lines use the same caption area, so both start hidden and only
  // one of them can be shown at a time without overlap.
  cell->m_countObj = Hidden(AddElement(face, "Quota", Fill(12, CAPTION_TOP, 12, 8)))->GetNode();
  cell->m_countText =
      AddLabel(cell->m_countObj, "Left", Fill(0, 0, 40, 0), "", {.size = 22, .bold = true, .alignment = Left}, TEXT);
  // The share icon is 36 wide, and the 40 left free at the right of the count keep the text off
  // it.
  cell->m_shareObj = Hidden(Picture(cell->m_countObj, "Share", At(Right, {0, 0}, {36, 36}), "share"))->GetNode();
  // This badge has the same corner and size as "Expired" below, so the two would cover each other
  // if both were shown.
  cell->m_shareFinishObj = Hidden(Picture(face, "SharedUp", At(TopRight, {8, 10}, {84, 32}), "sharedUp"))->GetNode();

  // Names are cut to the label's own width, so it has one.
  const Vec2 line{OWN_CELL.x - 22, 28};
  // The line is 160 - 22 = 138 wide and runs from 212 to 240; the time left starts at 242, just
  // under it.
  cell->m_designerObj = Hidden(AddElement(face, "Designer", At(TopLeft, {12, CAPTION_TOP - 2}, line)))->GetNode();
  cell->m_designerText = AddLabel(cell->m_designerObj, "Name", At(TopLeft, {0, 0}, line), "",
                                  {.size = 19, .bold = true, .alignment = Left}, TEXT);
  cell->m_expiredObj = Hidden(AddElement(face, "TimeLeft", Fill(10, CAPTION_TOP + 28, 4, 4)))->GetNode();
  Picture(cell->m_expiredObj, "Clock", At(Left, {0, 0}, {16, 16}), "clock");
  // The inset of 19 is the clock's width of 16 and a gap of 3.
  cell->m_expiredText = AddLabel(cell->m_expiredObj, "Text", Fill(19, 0, 0, 0), "", {.size = 14, .alignment = Left},
                                 Color::Hex(0xff6a3d));
  cell->m_expiredIcon = Hidden(Picture(face, "Expired", At(TopRight, {8, 10}, {84, 32}), "expired"))->GetNode();
  cell->loading = AddCellSpinner(face);
  return Hidden(cell);
}

Ref<GRoleOfficialGridViewCell> AddOfficialCell(const Parent& parent) {
  const auto face = AddPlate(parent, "CellTemplate", At(TopLeft, {0, 0}, OFFICIAL_CELL), WELL, CELL_RADIUS);
  const auto cell = Attach<GRoleOfficialGridViewCell>(face);
  cell->button = MakeControl<Button>(face);
  cell->button->pressedTint = PRESSED_TINT;
  cell->m_bgSprite = MallViewAtlas()->GetSprite("standby");
  // The icon starts with the standby sprite, so the cell has a picture before its own one is set.
  cell->iconImage = AddPicture(face, "Icon", At(Center, {0, 6}, Vec2(136)), cell->m_bgSprite);
  cell->iconImage->takesHits = false;
  // The three badges share one corner. Unlike the other optional parts they are not hidden here,
  // so which of them shows is left to the cell.
  const Place corner = At(TopLeft, {8, 8}, {64, 34});
  cell->freeIcon = MallPicture(face, "Free", corner, "free")->GetNode();
  cell->hotIcon = MallPicture(face, "Hot", corner, "hot")->GetNode();
  cell->activityIcon = MallPicture(face, "Activity", corner, "activity")->GetNode();
  const auto selected = MallPicture(face, "Selected", Fill(), "selected");
  selected->SetColor(Color::White());
  cell->selectedBg = Hidden(selected)->GetNode();
  // The frame and the button hang on one element, so that switching toGetBg shows or hides them
  // together.
  const auto toGet = Hidden(AddElement(face, "ToGet", Fill()));
  const auto frame = MallPicture(toGet, "Frame", Fill(), "selected");
  frame->SetColor(Color::White());
  // This button is separate from the one on the cell's face, so getting an outfit and tapping its
  // cell stay two different actions.
  cell->toGetButton = MakeControl<Button>(
      AddPicture(toGet, "GetIt", At(Bottom, {0, 12}, {120, 44}), MallViewAtlas()->GetSprite("toget")));
  cell->toGetBg = toGet->GetNode();
  cell->debugGoodIdTxt = AddGoodIdLabel(face);
  cell->loading = AddCellSpinner(face);
  return Hidden(cell);
}

Ref<GRoleReceiveCell> AddReceiveCell(const Parent& parent) {
  const auto face = AddPlate(parent, "CellTemplate", At(TopLeft, {0, 0}, {SCREEN_WIDTH - 2 * MARGIN, RECEIVE_ROW - 12}),
                             WELL, CELL_RADIUS);
  const auto cell = Attach<GRoleReceiveCell>(face);
  // The background and the photo have no sprite until a record fills the cell. The background is
  // kept at a quarter of its strength, so that the name and time stay readable over it.
  cell->m_bg = AddPicture(face, "Background", Fill(), nullptr);
  cell->m_bg->SetAlpha(0.25f);
  cell->m_bg->takesHits = false;
  // The ring spans 18 to 90 and the photo 22 to 86, so both are centred on 54 and a rim of 4 shows
  // around the photo.
  AddPlate(face, "Ring", At(Left, {18, 0}, {72, 72}), PAPER, Plate::ROUND)->takesHits = false;
  cell->m_avatar = AddPicture(face, "Photo", At(Left, {22, 0}, {64, 64}), nullptr);
  cell->m_avatar->takesHits = false;
  // The 132 taken from the width are the 108 at the left and 24 at the right, the same right inset
  // as the time below.
  cell->m_nick = AddLabel(face, "Name", At(TopLeft, {108, 14}, {SCREEN_WIDTH - 2 * MARGIN - 132, 40}), "",
                          {.size = 28, .bold = true, .alignment = Left}, TEXT);
  cell->m_time = AddLabel(face, "Time", Fill(108, 52, 24, 14), "", {.size = 22, .alignment = Left}, QUIET_TEXT);
  return Hidden(cell);
}

Ref<GRoleReceiveViewController> AddReceivePanel(const Parent& parent) {
  // The panel fills the tab with an opaque plate, so the user's outfits do not show through while
  // the history is open.
  const auto panel = Hidden(AddPlate(parent, "History", Fill(), PAPER));
  const auto history = Attach<GRoleReceiveViewController>(panel);
  AddLabel(panel, "Title", TopBand(56, 8, MARGIN), "领取记录", Aligned(HEADING, Left), TEXT);
  history->m_closeButton = AddIconButton(panel, "CloseHistory", At(TopRight, {MARGIN - 12, 4}, {64, 64}), Icon::Close);
  const auto list = AddElement(panel, "List", Fill(0, 72, 0, 0));
  const auto grid = AddGrid(list, RECEIVE_ROW);
  // One column makes every saver a row of its own.
  grid->SetConstraintCount(1);
  grid->SetPadding({.left = static_cast<int>(MARGIN), .right = static_cast<int>(MARGIN), .top = 8, .bottom = 40});
  grid->SetSpacing({0, 12});
  history->m_UIGridView = grid;
  history->cellTemplate = ElementOf(AddReceiveCell(list));
  // The hint hangs on the panel and not on the list, so clearing the grid does not touch it; the
  // controller alone switches it.
  history->m_emptyHint =
      Hidden(AddLabel(panel, "Nobody", TopBand(60, 160), "还没有人领取这套搭配", Aligned(BODY, Center), QUIET_TEXT))
          ->GetNode();
  return history;
}

Ref<GRoleMyOutfitsViewController> AddMyTab(const Parent& pages) {
  // Each of the tabs starts hidden, and the page's controller shows the chosen one through
  // Refresh.
  const auto tab = Hidden(Add<GRoleMyOutfitsViewController>(pages, "Mine", Fill()));
  tab->m_UIGridView = AddGrid(tab, OWN_CELL.y + 18);
  tab->cellTemplate = ElementOf(AddOwnCell(tab));
  // The history is a child of this tab, so it covers only the tab's area and goes out of sight
  // with it.
  tab->m_receiveVC = AddReceivePanel(tab);
  return tab;
}

Ref<GRoleOfficialOutfitsViewController> AddOfficialTab(const Parent& pages) {
  const auto tab = Hidden(Add<GRoleOfficialOutfitsViewController>(pages, "Official", Fill()));
  tab->m_UIGridView = AddGrid(tab, OFFICIAL_CELL.y + 18);
  tab->cellTemplate = ElementOf(AddOfficialCell(tab));
  return tab;
}

/// The panel lies against the foot of the screen, and grows over the stage while a code is typed.
Ref<GRolePrivateViewContoller> AddPrivateTab(const Parent& pages, float restingHeight) {
  const auto tab = Hidden(Add<GRolePrivateViewContoller>(pages, "Lookup", Fill()));
  // This replaces the field's default and must equal the height the panel is built with below, or
  // the panel would change its size after the first edit.
  tab->m_restingHeight = restingHeight;
  // Both vertical anchors and the pivot are at 0, so a greater height moves only the upper edge.
  // The horizontal anchors span the parent, so a width delta of 0 means full width, which is why
  // the controller passes 0 when it resizes the panel.
  const auto panel = AddPlate(
      tab, "Panel", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, restingHeight}},
      PAPER, SHEET_RADIUS);
  tab->m_panel = ElementOf(panel);
  // The contents sit in a band of fixed height at the panel's top, so they rise with the upper
  // edge when the panel grows, and keep their spacing.
  const auto top = AddElement(panel, "Top", TopBand(400, 0));
  AddLabel(top, "Title", TopBand(44, 28, MARGIN), "输入搭配码", Aligned(HEADING, Left), TEXT);
  AddLabel(top, "Hint", TopBand(34, 76, MARGIN), "好友分享的搭配码，或扫一扫搭配卡片上的二维码", Aligned(CAPTION, Left),
           QUIET_TEXT);
  // A radius of 48 is half the height of 96, which makes the ends of the box round.
  const auto box = AddPlate(top, "Box", TopBand(96, 132, MARGIN), WELL, 48);
  tab->m_placeholderIcon = Picture(box, "SearchIcon", At(Left, {28, 0}, {44, 44}), "search")->GetNode();
  // The text starts at 84, after the icon's offset of 28, its width of 44 and a gap of 12.
  const auto field = AddTextField(box, "Code", Fill(84, 0, 32, 0), "搭配码", {.size = 32, .alignment = Left}, TEXT);
  tab->m_inputField = field;

  const auto scan = AddPlate(top, "Scan", TopBand(120, 256, MARGIN), ACCENT.WithAlpha(0.08f), CELL_RADIUS);
  tab->m_scanButton = MakeControl<Button>(scan);
  tab->m_scanButton->pressedTint = PRESSED_TINT;
  Picture(scan, "Icon", At(Left, {32, 0}, {64, 64}), "scan");
  // Neither label takes hits, so a tap on the words still reaches the scan button. In the plate's
  // height of 120 the title spans 22 to 62 and the hint 62 to 98.
  AddLabel(scan, "Title", Fill(120, 22, 24, 58), "扫一扫", {.size = 30, .bold = true, .alignment = Left}, TEXT)
      ->takesHits = false;
  AddLabel(scan, "Hint", Fill(120, 62, 24, 22), "扫描搭配卡片，穿上同款", {.size = 22, .alignment = Left}, QUIET_TEXT)
      ->takesHits = false;
  return tab;
}

}  // namespace

Ref<GRoleOOTDViewController> AddOutfitMode(const Parent& parent, std::string name, const Place& place, float height) {
  const auto mode = Hidden(Add<GRoleOOTDViewController>(parent, std::move(name), place));
  const auto bar = AddElement(mode, "TopBar", TopBand(BAR_HEIGHT));
  const auto tabs = Attach<Pellix::GRoleOOTDTopBarView>(bar);
  // The tabs are 200 wide and their offsets are 200 apart, so their tap areas meet without a gap
  // or an overlap.
  tabs->m_myCell = AddTab(bar, "MyOutfits", "我的搭配", MARGIN - 40);
  tabs->m_officialCell = AddTab(bar, "OfficialOutfits", "官方搭配", MARGIN + 160);
  tabs->m_privateCell = AddTab(bar, "PrivateOutfits", "搭配码", MARGIN + 360);
  mode->m_topView = tabs;

  const auto pages = AddElement(mode, "Tabs", Fill(0, BAR_HEIGHT + 4, 0, 0));
  // The three tabs must be in place before InitOOTDVC runs, because it copies these references
  // into its list and initialises the tabs through them.
  mode->m_myVC = AddMyTab(pages);
  mode->m_officialVC = AddOfficialTab(pages);
  // The pages start at 76 + 4 = 80, so at rest the panel just fills them: a height of 724 would
  // give 644.
  mode->m_privateVC = AddPrivateTab(pages, height - BAR_HEIGHT - 4);
  return mode;
}

}  // namespace Kivo
