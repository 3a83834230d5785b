/*
 * Builds the colour panel's tree of elements and wires the controllers to the parts they drive.
 * AddColorPanel is the entry: it lays out the top band, then the palette and the board over the
 * same middle area, then the two view tabs. The controllers find some parts by reference and
 * others by their place on a node, so a component's node matters as much as the fields set here.
 * Builders return the controller or button that the caller has to store.
 */
#include "scenes/mall/colour/colour_layout.h"

#include "engine/ui/scroll_view.h"
#include "kit/look/sketch.h"
#include "kit/look/widgets.h"
#include "scenes/mall/views/frame_layout.h"

namespace Pellix {
namespace {

using namespace Ui;
using namespace Theme;

// Both bars also bound the middle area in AddColorPanel, so changing one resizes the palette and
// the board's area with it.
constexpr float TOP_BAR = 96;
constexpr float BOTTOM_BAR = 84;
constexpr int SWATCH_COLUMNS = 6;
constexpr int SWATCH_ROWS = 2;
constexpr float SWATCH_SIDE = 84;
constexpr float SWATCH_GAP = 28;
// The board is painted at one pixel per unit of this size, so it gives a picture of 640 by 196
// pixels, and a larger board costs more at every hue change.
constexpr Vec2 BOARD_SIZE{640, 196};
constexpr float HUE_HEIGHT = 24;

Ref<Button> AddZoneButton(const Parent& parent, std::string name, std::string caption) {
  const auto face = AddPlate(parent, std::move(name), Sized(132, 64), Color::Clear());
  // RefreshButton looks for this label under the button to dim or embolden it; a button without
  // one is passed over.
  AddLabel(face, "Title", Fill(), std::move(caption), {.size = 28}, TEXT);
  const auto button = MakeControl<Button>(face);
  button->pressedTint = PRESSED_TINT;
  return button;
}

/// White, for a swatch to tint.
std::shared_ptr<Sprite> Disc() {
  // Drawn at the first call and shared by all swatches. A corner radius of 42, half the side,
  // turns the box into a circle.
  static const std::shared_ptr<Sprite> disc = [] {
    const Vec2 side{SWATCH_SIDE};
    Sketch sketch(side, 2);
    sketch.Fill(Shape::RoundedBox(Rect::Between({0, 0}, side), SWATCH_SIDE / 2), Color::White());
    return sketch.ToSprite();
  }();
  return disc;
}

/// A swatch: a round of colour, ringed while it is marked.
void AddSwatch(const Parent& grid, int index) {
  // Layers from the outside in, each covering the middle of the one before: the ring shows 5 units
  // wide, then 4 of paper, 1 of faint edge, and a disc of 64 across.
  const auto face = AddPlate(grid, "Swatch" + std::to_string(index), Sized(SWATCH_SIDE, SWATCH_SIDE), Color::Clear());
  const auto cell = Attach<GRoleSkinColorCell>(face);
  cell->button = MakeControl<Button>(face);
  cell->button->pressedTint = PRESSED_TINT;
  cell->selectedBg = Hidden(AddPlate(face, "Ring", Fill(), ACCENT, Plate::ROUND))->GetNode();
  AddPlate(face, "Gap", Fill(5), PAPER, Plate::ROUND)->takesHits = false;
  // A faint edge, so that the palest colours show on the paper.
  AddPlate(face, "Edge", Fill(9), TEXT.WithAlpha(0.1f), Plate::ROUND)->takesHits = false;
  cell->iconImage = AddPicture(face, "Colour", Fill(10), Disc());
  // The layers over the face take no hits, so that a press on the colour goes to the button on the
  // face.
  cell->iconImage->takesHits = false;
}

Ref<GRoleColorToneViewController> AddPalette(const Parent& parent) {
  const auto list = AddScrollView(parent, "Palette", Fill(), Scrolls::Vertically);
  list->movementType = ScrollView::MovementType::Clamped;
  const auto tone = Attach<GRoleColorToneViewController>(list);
  tone->scrollRect = list;
  // Six swatches and five gaps: 6 * 84 + 5 * 28 = 644 wide. Two rows and one gap: 2 * 84 + 28 =
  // 196 high.
  const float width = SWATCH_COLUMNS * SWATCH_SIDE + (SWATCH_COLUMNS - 1) * SWATCH_GAP;
  const float height = SWATCH_ROWS * SWATCH_SIDE + (SWATCH_ROWS - 1) * SWATCH_GAP;
  const auto grid = AddElement(list->content, "Swatches", At(Top, {0, 36}, {width, height}));
  for (int row = 0; row < SWATCH_ROWS; ++row) {
    // The second row starts 84 + 28 = 112 below the first.
    const auto line = AddRow(grid, "Row" + std::to_string(row),
                             At(Top, {0, row * (SWATCH_SIDE + SWATCH_GAP)}, {width, SWATCH_SIDE}), SWATCH_GAP);
    // Numbered row by row: row 1, column 2 is swatch 8.
    for (int column = 0; column < SWATCH_COLUMNS; ++column) AddSwatch(line, row * SWATCH_COLUMNS + column);
  }
  tone->m_skinView = Attach<GRoleSkinView>(grid);
  tone->m_skinView->m_baseColorView = Attach<GRoleSkinBaseView>(grid);
  return tone;
}

Ref<GRoleColorBoardViewController> AddBoard(const Parent& parent) {
  // Starts hidden, as the palette is the view that SetupColorPanel opens with.
  const auto area = Hidden(AddElement(parent, "Board", Fill()));
  const auto owner = Attach<GRoleColorBoardViewController>(area);

  // The hue component sits on the same node as this texture view, because it looks there for the
  // view that shows its strip. The same holds for the board and its picture below.
  const auto strip = Add<TextureView>(area, "Hue", At(Bottom, {0, 28}, {BOARD_SIZE.x, HUE_HEIGHT}));
  const auto hue = Attach<GRoleColorHue>(strip);
  // Must be set before the hue's OnCreate, which adjusts the handle only if there is a slider; the
  // board's OnCreate likewise starts listening only if it has one.
  hue->sliderCRGB = AddSlider(strip, "Slider", Fill(), {.track = Color::Clear(), .handle = PAPER, .handleSize = 40});
  AddPlate(hue->sliderCRGB->handle, "Ring", Fill(6), TEXT.WithAlpha(0.25f), Plate::ROUND)->takesHits = false;

  const auto picture = Add<TextureView>(area, "Picture", At(Top, {0, 24}, BOARD_SIZE));
  const auto board = Attach<GRoleColorBoard>(picture);
  // One slider serves both: its value reaches the board, which asks the hue strip for the colour
  // at that value.
  board->sliderCRGB = hue->sliderCRGB;
  board->colorHue = hue;
  // Anchored at the lower-left corner, as the board reads the anchored position as a pixel. It
  // starts at (640, 196), the upper right, which is read as pixel (639, 195), the pure hue.
  const auto marker =
      AddPlate(picture, "Marker", At(BottomLeft, {BOARD_SIZE.x, BOARD_SIZE.y}, {36, 36}), PAPER, Plate::ROUND);
  marker->takesHits = false;
  AddPlate(marker, "Hole", Fill(6), Color::Clear(), Plate::ROUND)->takesHits = false;
  board->circleRect = ElementOf(marker);
  owner->m_colorBoard = board;
  owner->m_colorHue = hue;
  return owner;
}

Ref<Button> AddViewTab(const Parent& parent, std::string name, std::string caption, int index) {
  const auto face = AddPlate(parent, std::move(name), Sized(200, BOTTOM_BAR - 20), Color::Clear());
  const auto cell = Attach<GRoleColorBottomBarCell>(face);
  // The number that the panel passes to UpdateSelectedIndex when this view is chosen; the
  // background shows while the two are equal.
  cell->m_index = index;
  cell->m_bg = AddPlate(face, "Selected", Fill(), ACCENT.WithAlpha(0.12f), Plate::ROUND)->GetNode();
  cell->m_bg->GetComponent<Plate>()->takesHits = false;
  AddLabel(face, "Title", Fill(), std::move(caption), {.size = 28, .bold = true}, TEXT);
  const auto button = MakeControl<Button>(face);
  button->pressedTint = PRESSED_TINT;
  return button;
}

}  // namespace

Ref<GRoleColorPanelViewController> AddColorPanel(const Parent& parent, std::string name) {
  const auto plate = Hidden(AddPlate(parent, std::move(name), Fill(), PAPER));
  const auto panel = Attach<GRoleColorPanelViewController>(plate);

  const PanelTop top = AddPanelTop(plate, TOP_BAR);
  // The buttons are linked here, before the panel's OnStart, which adds click handlers only to
  // those that are set.
  panel->m_colorCancelBtn = top.cancel;
  panel->m_colorConfirmBtn = top.confirm;
  // Three buttons and two gaps take 3 * 132 + 2 * 8 = 412 of the 440 units.
  const auto zones = AddRow(top.band, "Zones", At(Center, {0, 0}, {440, 64}), 8);
  panel->m_colorBtn1 = AddZoneButton(zones, "Zone1", "颜色1");
  panel->m_colorBtn2 = AddZoneButton(zones, "Zone2", "颜色2");
  panel->m_colorBtn3 = AddZoneButton(zones, "Zone3", "颜色3");
  AddPlate(plate, "Rule", TopBand(2, TOP_BAR, MARGIN), TEXT.WithAlpha(0.06f))->takesHits = false;

  // Begins 98 below the top, under the bar and its rule of 2. The palette and the board both fill
  // it, and ShowBoard keeps one of them active.
  const auto views = AddElement(plate, "Views", Fill(0, TOP_BAR + 2, 0, BOTTOM_BAR));
  panel->m_colorToneVC = AddPalette(views);
  panel->m_colorBoardVC = AddBoard(views);

  const auto bottom = AddRow(plate, "Switch", BottomBand(BOTTOM_BAR), 40);
  panel->m_customBtn = AddViewTab(bottom, "Custom", "自定义", 0);
  panel->m_officialBtn = AddViewTab(bottom, "Official", "推荐色", 1);
  return panel;
}

}  // namespace Pellix
