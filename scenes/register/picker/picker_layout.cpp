/*
 * Builds the outfit picker's nodes and hands their components to one another. The controller
 * receives the row and the dots, and the row receives a hidden cell as its template and a spinner
 * as its placeholder. No presets are known here: they arrive once
 * RegisterSelectedViewController::InitViewController has been called and the icons have loaded.
 */
#include "scenes/register/picker/picker_layout.h"

#include "kit/look/widgets.h"
#include "scenes/register/picker/register_selected_view_controller.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

// RegisterSelectedView rests at end 0 or 1 and passes that number on as the index of the dark dot,
// so there must be two dots.
constexpr int PAGES = 2;
/// Three to a page, with the edge of a fourth in sight.
const Vec2 CELL_SIZE{210, 240};

Ref<Element> AddCellTemplate(const Parent& parent) {
  const auto face = Hidden(AddPlate(parent, "Preset", At(Left, {0, 0}, CELL_SIZE), WELL, CELL_RADIUS));
  const auto cell = Attach<RegisterSelectedCell>(face);
  cell->button = MakeControl<Control>(face);
  cell->button->pressedTint = PRESSED_TINT;

  const auto mark = AddPlate(face, "Selected", Fill(), ACCENT.WithAlpha(0.1f), CELL_RADIUS);
  AddPlate(mark, "Frame", Fill(), ACCENT, CELL_RADIUS)->SetOutline(4);
  const auto badge = AddPlate(mark, "Badge", At(TopRight, {14, 14}, {36, 36}), ACCENT, Plate::ROUND);
  AddIcon(badge, "Check", Fill(7), Icon::Check, PAPER);
  cell->selectedBg = mark->GetNode();

  cell->iconImage = AddPicture(face, "Icon", Sized(224, 224));
  // At 224 the icon is wider than its cell of 210, and it must not catch the taps.
  cell->iconImage->takesHits = false;
  cell->iconImage->SetEnabled(false);

  const auto disc = Hidden(AddCard(face, "Loading", Sized(88, 88), Plate::ROUND));
  AddSpinner(disc, "Spinner", Sized(56, 56));
  cell->loading = disc->GetNode();
  return ElementOf(face);
}

Ref<RegisterSelectedView> AddOutfitRow(const Parent& parent) {
  const auto scroll = AddScrollView<GRoleScrollRect>(parent, "Presets", TopBand(CELL_SIZE.y), Scrolls::Horizontally);
  // RegisterSelectedView scrolls to an end itself when a drag is over, and leftover momentum would
  // work against that.
  scroll->inertia = false;
  scroll->m_moveSpeed = 3.5f;
  const auto row = Attach<RegisterSelectedView>(scroll);
  row->cellTemplate = AddCellTemplate(scroll);
  row->paddingLeft = row->paddingRight = MARGIN;
  row->spacingX = GAP;
  row->placeholder = AddSpinner(scroll, "Placeholder", Sized(56, 56))->GetNode();
  return row;
}

Ref<RegisterInspectView> AddPageDots(const Parent& parent) {
  const auto group = AddRow(parent, "Dots", BottomBand(16), 12);
  for (int page = 0; page < PAGES; ++page) {
    // Clear, and so unseen, until RegisterInspectView::SetModels colours it.
    const auto dot = AddPlate(group, "Dot", Sized(10, 10), Color::Clear(), Plate::ROUND);
    Attach<RegisterInspectCell>(dot)->m_image = dot;
  }
  const auto dots = Attach<RegisterInspectView>(group);
  dots->m_group = group;
  return dots;
}

}  // namespace

void AddOutfitPicker(const Parent& parent, const Place& place) {
  const auto picker = Add<RegisterSelectedViewController>(parent, "Picker", place);
  picker->m_selectedView = AddOutfitRow(picker);
  picker->m_inspectView = AddPageDots(picker);
}

}  // namespace Kivo
