/*
 * Builds the face page in code: elements are made, controllers attached to them, and the
 * controllers' fields pointed at the elements they work with. AddFaceMode drives it, from the
 * camera views and the tab bar to the pages of goods, the loading mask and the two panels. The
 * order of building matters, as later siblings lie over earlier ones. Repeated things (tabs, goods
 * cells, slider rows, face markers) are built here once, as hidden templates handed to their
 * controllers. The colour and shape panels exist once and are shared among the tabs that use them.
 */
#include "scenes/mall/face/face_layout.h"

#include "kit/look/stage.h"
#include "kit/look/widgets.h"
#include "scenes/mall/clothes/clothes_layout.h"
#include "scenes/mall/colour/colour_layout.h"
#include "scenes/mall/face/face_sprites.h"
#include "scenes/mall/views/frame_layout.h"

namespace Pellix {
namespace {

using namespace Ui;
using namespace Theme;

constexpr float BAR_HEIGHT = 112;
// All eight tabs are in sight on the screen's width.
constexpr float TAB_WIDTH = 90;
// Room for the line of tools: the row starts 10 down and is 76 - 20 = 56 high, so it ends at 66,
// clear of the goods that begin at 76.
constexpr float TOOLS_HEIGHT = 76;
constexpr float PANEL_TOP = 96;
constexpr float SUB_TABS = 100;
constexpr float ROW_HEIGHT = 146;
const Color FILL_BEGIN = Color::Hex(0x45fa89);

Ref<GRoleFaceTopBarViewController> AddTopBar(const Parent& parent) {
  const auto list = AddScrollView(parent, "TopBar", TopBand(BAR_HEIGHT), Scrolls::Horizontally);
  list->movementType = ScrollView::MovementType::Clamped;
  const auto templateFace =
      Hidden(AddPlate(list, "TabTemplate", At(Left, {0, 0}, {TAB_WIDTH, BAR_HEIGHT}), Color::Clear()));
  const auto tab = Attach<GRoleFaceTopBarCell>(templateFace);
  tab->button = MakeControl<Button>(templateFace);
  tab->button->pressedTint = PRESSED_TINT;
  tab->defaultImage = AddPicture(templateFace, "Default", Sized(80, 80));
  tab->selectedImage = AddPicture(templateFace, "Selected", Sized(80, 80));
  // The pictures lie over the plate that carries the button; if they took hits, they would stand
  // between the finger and the button.
  tab->defaultImage->takesHits = tab->selectedImage->takesHits = false;

  const auto bar = Attach<GRoleFaceTopBarView>(list);
  bar->cellTemplate = ElementOf(templateFace);
  // Eight tabs of 90 without spacing and 12 at both ends make 744, which still fits a page 750
  // wide. A wider tab or padding would push the last tab out of sight.
  bar->paddingLeft = bar->paddingRight = 12;
  bar->spacingX = 0;
  const auto controller = Attach<GRoleFaceTopBarViewController>(list);
  controller->m_faceTopBarView = bar;
  controller->m_iconAtlas = FaceTabAtlas();
  AddPlate(parent, "Rule", TopBand(2, BAR_HEIGHT, MARGIN), TEXT.WithAlpha(0.06f))->takesHits = false;
  return controller;
}

/// A small pill with a caption, for the buttons that open the panels.
Ref<Button> AddToolButton(const Parent& parent, std::string name, std::string caption) {
  return AddButton(parent, std::move(name), Sized(124, 52), std::move(caption),
                   {.fill = WELL, .ink = TEXT, .text = {.size = 24, .bold = true}});
}

struct Page {
  Ref<Element> tools;
};

/// A page of goods under a line of tools: its grid, its cell template and, on the right, the panels' buttons.
template <std::derived_from<GRoleBasePartViewController> Tab>
Ref<Tab> AddTab(const Parent& pages, std::string name, bool shape, bool colour) {
  const auto page = Hidden(Add<Tab>(pages, std::move(name), Fill()));
  // Two buttons of 124 with a gap of 12 take 260 of the 300 given to the row. It is aligned to the
  // right, so a single button stands at the edge.
  const auto tools = AddRow(page, "Tools", At(TopRight, {MARGIN - 16, 10}, {300, TOOLS_HEIGHT - 20}), 12, Right);
  // The shape button's field is named only for tabs on the common face base. The compile-time test
  // lets the template also build a tab outside that base, which the hair tab is, even if it lacks
  // the field.
  if constexpr (std::derived_from<Tab, GRoleFaceBasePartViewController>) {
    if (shape) page->m_shapeSelectedBtn = AddToolButton(tools, "Shape", "调整");
  }
  // Without the flag, no button is made and the tab's field stays as it was; the tabs test their
  // buttons before using them.
  if (colour) page->m_colorSelectedBtn = AddToolButton(tools, "Colour", "颜色");
  const auto grid = AddElement(page, "Goods", Fill(0, TOOLS_HEIGHT, 0, 0));
  page->m_UIGridView = AddGoodsGrid(grid, "Grid");
  const auto cell = AddClothCellTemplate(grid, "CellTemplate");
  // The cells that fill up a short list are empty frames: no badge, and none of the clothes' hanger, which would
  // offer a face good that is not there. A good's icon comes with its atlas.
  for (const Ref<Node>& badge : {cell->freeIcon, cell->hotIcon, cell->activitiesIcon}) badge->SetActive(false);
  cell->m_bgSprite = FaceTabAtlas()->GetSprite("blank");
  cell->iconImage->SetSprite(cell->m_bgSprite);
  cell->toGetIconImage->SetSprite(cell->m_bgSprite);
  page->cellTemplate = ElementOf(cell);
  return page;
}

Ref<GRoleFaceEyeTopBarCell> AddEyeSubTab(const Parent& parent, std::string name, std::string caption) {
  const auto face = AddPlate(parent, std::move(name), Sized(96, 52), Color::Clear());
  const auto cell = Attach<GRoleFaceEyeTopBarCell>(face);
  // The label needs no atlas here, unlike the main tabs: a sub tab shows its caption as text, and
  // the cell gets the label so that it can show which one is selected.
  cell->text = AddLabel(face, "Title", Fill(), std::move(caption), {.size = 28}, TEXT);
  cell->button = MakeControl<Button>(face);
  return cell;
}

/// The template of a slider row: its name and value over a slider whose fill runs from the middle to the value.
Ref<Element> AddSliderRow(const Parent& parent) {
  // The row stays hidden as a template. Its height of 146 holds the name and value (22 to 62) and
  // the slider (70 to 126), which leaves 20 below.
  const auto row = Hidden(AddElement(parent, "RowTemplate", At(Top, {0, 0}, {SCREEN_WIDTH, ROW_HEIGHT})));
  const auto cell = Attach<GRoleShapeSettingCell>(row);
  cell->m_name = AddLabel(row, "Name", At(TopLeft, {MARGIN, 22}, {400, 40}), "", {.size = 28, .alignment = Left}, TEXT);
  cell->m_value = AddLabel(row, "Value", At(TopRight, {MARGIN, 22}, {120, 40}), "0",
                           {.size = 28, .bold = true, .alignment = Right}, ACCENT);
  const auto slider = AddSlider(row, "Slider", At(Top, {0, 70}, {SCREEN_WIDTH - 80, 56}),
                                {.track = WELL, .handle = PAPER, .thickness = 12, .handleSize = 44});
  cell->m_shapeSlider = slider;
  cell->m_sliderRT = ElementOf(slider);
  // The fill lies over the track and under the handle.
  const auto fill = AddPlate(
      slider, "Fill", {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .pivot = {0, 0.5f}, .sizeDelta = {0, 12}},
      Color::White(), Plate::ROUND);
  fill->takesHits = false;
  fill->GetNode().SetSiblingIndex(1);
  cell->m_bgRT = ElementOf(fill);
  cell->m_gradient = Attach<GradientEffect>(fill);
  cell->m_gradient->SetColors(FILL_BEGIN, cell->m_endColor);
  AddPlate(slider->handle, "Ring", Fill(), ACCENT.WithAlpha(0.35f), Plate::ROUND)->takesHits = false;
  // An inset of 4 on a handle of 44 leaves a disc of 36 with the tinted ring showing around it.
  // Neither takes hits, so that a drag still lands on the handle.
  AddPlate(slider->handle, "Dot", Fill(4), PAPER, Plate::ROUND)->takesHits = false;
  return ElementOf(row);
}

// The shape panel is a full plate, hidden until a tab opens it. From the top it has a band of 96
// with cancel and confirm, a band of 100 for the groups, and the scrolling sliders. The groups and
// rows are not built here, as they differ from tab to tab; the panel receives a template for both.
Ref<GRoleShapePanelViewController> AddShapePanel(const Parent& parent, std::string name) {
  const auto plate = Hidden(AddPlate(parent, std::move(name), Fill(), PAPER));
  const auto panel = Attach<GRoleShapePanelViewController>(plate);
  const PanelTop top = AddPanelTop(plate, PANEL_TOP);
  panel->m_shapeCancelBtn = top.cancel;
  panel->m_shapeConfirmBtn = top.confirm;
  AddLabel(top.band, "Title", At(Center, {0, 0}, {300, 60}), "脸部微调", {.size = 30, .bold = true}, TEXT);

  const auto tabs = AddRow(plate, "Groups", TopBand(SUB_TABS, PANEL_TOP), 24);
  panel->m_tabObj = tabs->GetNode();
  const auto tabFace = Hidden(AddPlate(plate, "GroupTemplate", Sized(120, 60), Color::Clear()));
  const auto tab = Attach<GRoleShapeTopBarCell>(tabFace);
  tab->text = AddLabel(tabFace, "Title", Fill(), "", {.size = 30, .bold = true}, TEXT);
  tab->button = MakeControl<Button>(tabFace);
  panel->topTemplate = ElementOf(tabFace);

  // The list starts at 96 + 100 = 196, right below the group tabs; a change to either height moves
  // it along.
  const auto scroll = AddScrollView(plate, "Sliders", Fill(0, PANEL_TOP + SUB_TABS, 0, 0), Scrolls::Vertically);
  panel->scrollRect = scroll;
  panel->scrollRT = ElementOf(scroll);
  panel->container = scroll->content;
  const auto rows = Attach<ColumnLayout>(scroll->content);
  rows->paddingStart = 16;
  panel->m_containerObj = scroll->content->GetNode();
  // The row template is a child of the plate and not of the scroll content, so that the column
  // holds nothing but real rows.
  panel->containerTemplate = AddSliderRow(plate);

  // Over the whole screen, though it lives in the panel: the markers stand on the avatar's face.
  const auto markers = AddElement(plate, "Markers", Fill());
  // First among the siblings, the marker layer lies under the panel's buttons and sliders.
  markers->GetNode().SetSiblingIndex(0);
  const auto controller = Attach<FaceBoneUIController>(markers);
  controller->canvasRectTransform = markers;
  const auto marker = Hidden(AddPlate(markers, "MarkerTemplate", Sized(26, 26), PAPER, Plate::ROUND));
  marker->takesHits = false;
  // An inset of 6 on a marker of 26 leaves an accent dot of 14 inside a pale rim.
  AddPlate(marker, "Dot", Fill(6), ACCENT, Plate::ROUND)->takesHits = false;
  Attach<FaceBoneUI>(marker)->m_image = marker;
  controller->markerTemplate = ElementOf(marker);
  panel->m_boneUIVC = controller;
  return panel;
}

/// Between the frame's buttons and the sheet, on a screen of any shape, each view shows the head whole: the head's with
/// the shoulders, the eyes' and the mouth's close, the one with the brow above the middle and the other with the chin
/// below it. A man's hair stands lower than a woman's buns.
void AddViews(GRoleFaceViewController& mode, Node& stage, float coveredAbove, float coveredBelow) {
  // The views start hidden, so none of them takes the camera just by being built. Both covered
  // heights are passed on to each view, which keeps the framing in step with what the screen
  // really leaves free.
  const auto add = [&](std::string name, float bottom, float top, float pitch) {
    return Hidden(AddFramedView(stage, std::move(name), coveredAbove, coveredBelow,
                                {.bottom = bottom, .top = top, .pitch = pitch}));
  };
  mode.m_headVCam = add("FemaleHeadView", 0.84f, 1.42f, 6);
  mode.m_eyeVCam = add("FemaleEyeView", 0.94f, 1.41f, 4);
  mode.m_mouthVCam = add("FemaleMouthView", 0.93f, 1.4f, 1);
  // The male views repeat the female ones with the top 0.02 lower (1.42 becomes 1.4 for the head,
  // 1.41 becomes 1.39 for the eyes, 1.4 becomes 1.38 for the mouth); bottom and pitch are the
  // same. Change both sets together.
  mode.m_headMVCam = add("MaleHeadView", 0.84f, 1.4f, 6);
  mode.m_eyeMVCam = add("MaleEyeView", 0.94f, 1.39f, 4);
  mode.m_mouthMVCam = add("MaleMouthView", 0.93f, 1.38f, 1);
}

}  // namespace

// The returned controller has its tabs, panels, views and mask wired up, but no avatar yet; the
// pages, the panels and the views are hidden, and the loading mask is left showing.
Ref<GRoleFaceViewController> AddFaceMode(const Parent& parent, std::string name, const Place& place, Node& stage,
                                         Ref<CameraDirector> director, float coveredAbove, float coveredBelow) {
  const auto mode = Add<GRoleFaceViewController>(parent, std::move(name), place);
  mode->m_brain = std::move(director);
  AddViews(*mode, stage, coveredAbove, coveredBelow);
  mode->m_faceTopBarVC = AddTopBar(mode);
  // The pages begin at 112 + 2 = 114, below the bar and the rule of 2 under it.
  const auto pages = AddElement(mode, "Pages", Fill(0, BAR_HEIGHT + 2, 0, 0));

  // The two flags ask for the shape button and the colour button. Hair takes colour alone, nose
  // and mouth shape alone, and blush, sticker and template neither.
  mode->m_hairVC = AddTab<GRoleHairPartViewController>(pages, "Hair", false, true);
  mode->m_shapeVC = AddTab<GRoleShapePartViewController>(pages, "Shape", true, true);
  mode->m_eyeVC = AddTab<GRoleEyePartViewController>(pages, "Eye", true, true);
  const auto eyeTabs =
      AddRow(mode->m_eyeVC, "SubTabs", At(TopLeft, {MARGIN - 16, 10}, {320, TOOLS_HEIGHT - 20}), 8, Left);
  mode->m_eyeVC->m_eyeTopCell = AddEyeSubTab(eyeTabs, "EyeShape", "眼型");
  mode->m_eyeVC->m_pupilTopCell = AddEyeSubTab(eyeTabs, "Pupil", "瞳孔");
  mode->m_eyeVC->m_eyeMakeUpTopCell = AddEyeSubTab(eyeTabs, "EyeMakeup", "眼妆");
  mode->m_eyebrowVC = AddTab<GRoleEyebrowPartViewController>(pages, "Eyebrow", true, true);
  mode->m_noseVC = AddTab<GRoleNosePartViewController>(pages, "Nose", true, false);
  mode->m_mouthVC = AddTab<GRoleMouthPartViewController>(pages, "Mouth", true, false);
  mode->m_blushVC = AddTab<GRoleBlushPartViewController>(pages, "Blush", false, false);
  mode->m_stickerVC = AddTab<GRoleStickerPartViewController>(pages, "Sticker", false, false);
  mode->m_templateVC = AddTab<GRoleTemplatePartViewController>(pages, "Template", false, false);

  // Added after the tabs, so that it covers whichever page is showing. As a child of the pages it
  // leaves the tab bar free.
  const auto mask = AddPlate(pages, "Loading", Fill(), PAPER);
  AddLoadingView(mask, "Spinner", At(Top, {0, 160}, {72, 72}));
  mode->m_loadingMask = mask->GetNode();

  // The panels are children of the mode and come after the pages, so an open one covers the bar as
  // well and no other tab can be tapped under it.
  mode->m_colorPanel = AddColorPanel(mode, "ColourPanel");
  mode->m_shapePanel = AddShapePanel(mode, "ShapePanel");
  // The tabs receive the same two panels. An open panel may therefore belong to another avatar or
  // another opening, which is why the tabs ask the panel itself whether it is open and whose it
  // is.
  const auto share = [&](GRoleFaceBasePartViewController& tab) {
    tab.m_colorPanel = mode->m_colorPanel;
    tab.m_shapePanel = mode->m_shapePanel;
  };
  share(*mode->m_shapeVC);
  share(*mode->m_eyeVC);
  share(*mode->m_eyebrowVC);
  share(*mode->m_noseVC);
  share(*mode->m_mouthVC);
  // Hair is wired by hand because it is not on the common face base, and it gets no shape panel.
  mode->m_hairVC->m_colorPanel = mode->m_colorPanel;
  return mode;
}

}  // namespace Pellix
