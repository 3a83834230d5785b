/*
 * Builds five small pieces of the mall frame: elements, pictures and buttons are created under the
 * given parent, and, except for the panel's top band, a view component is attached to them and its
 * fields are filled. Sprites for those views are looked up by name in MallViewAtlas(). No callback
 * is set here; the caller receives the view, or the PanelTop record, and connects it.
 */
#include "scenes/mall/views/frame_layout.h"

#include "kit/look/icons.h"
#include "kit/look/widgets.h"
#include "scenes/mall/views/mall_sprites.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

// The picture is itself the button's graphic, so one node carries both, and a caller can get the
// SpriteView back from the button to change its sprite.
Ref<Button> PictureButton(const Parent& parent, std::string name, const Place& place, std::string_view sprite) {
  const auto button =
      MakeControl<Button>(AddPicture(parent, std::move(name), place, MallViewAtlas()->GetSprite(sprite)));
  button->pressedTint = PRESSED_TINT;
  return button;
}

}  // namespace

Ref<GRoleModeView> AddModeView(const Ui::Parent& parent, std::string name, const Place& place) {
  const auto backing = AddPlate(parent, std::move(name), place, WELL, Plate::ROUND);
  backing->takesHits = false;
  const auto view = Attach<GRoleModeView>(backing);
  view->atlas = MallViewAtlas();
  const auto row = AddRow(backing, "Row", Fill(), 8);
  // Each tab starts with its unselected sprite, so the layout itself marks no mode.
  view->ootdButton = PictureButton(row, "OOTD", Sized(168, 72), "ootdUnsel");
  view->diyButton = PictureButton(row, "DIY", Sized(168, 72), "diyUnsel");
  view->faceButton = PictureButton(row, "Face", Sized(168, 72), "faceUnsel");
  view->ootdImage = view->ootdButton->GetNode().GetComponent<SpriteView>();
  view->diyImage = view->diyButton->GetNode().GetComponent<SpriteView>();
  view->faceImage = view->faceButton->GetNode().GetComponent<SpriteView>();
  return view;
}

Ref<GRoleSexView> AddSexView(const Ui::Parent& parent, std::string name, const Place& place) {
  const auto card = AddCard(parent, std::move(name), place, Plate::ROUND);
  const auto view = Attach<GRoleSexView>(card);
  // The press is taken by the card's child named "Face", not by the card, so AddCard has to keep
  // providing a Plate under that name: Find's result is used directly.
  view->button = MakeControl<Button>(card->GetNode().Find("Face")->GetComponent<Plate>());
  view->button->pressedTint = PRESSED_TINT;
  view->maleSprite = MallViewAtlas()->GetSprite("male");
  view->femaleSprite = MallViewAtlas()->GetSprite("female");
  view->iconImage = AddPicture(card, "Icon", Sized(44, 44), view->maleSprite);
  // The icon lies over the face and would otherwise catch the press meant for the button.
  view->iconImage->takesHits = false;
  return view;
}

Ref<GRoleStepView> AddStepView(const Ui::Parent& parent, std::string name, const Place& place) {
  const auto row = AddRow(parent, std::move(name), place, GAP);
  const auto view = Attach<GRoleStepView>(row);
  // Writes the new button and icon through the references, so each call must pass the pair of
  // fields that belongs to its name.
  const auto step = [&](std::string buttonName, std::string_view sprite, Ref<Button>& button, Ref<SpriteView>& image) {
    const auto card = AddCard(row, std::move(buttonName), Sized(72, 72), Plate::ROUND, PAPER.WithAlpha(0.92f));
    button = MakeControl<Button>(card->GetNode().Find("Face")->GetComponent<Plate>());
    button->pressedTint = PRESSED_TINT;
    button->disabledTint = Color::White();
    image = AddPicture(card, "Icon", Sized(40, 40), MallViewAtlas()->GetSprite(sprite));
    image->takesHits = false;
  };
  step("Undo", "undo", view->m_prevButton, view->m_prevImage);
  step("Redo", "redo", view->m_nextButton, view->m_nextImage);
  step("Reset", "reset", view->m_refreshButton, view->m_refreshImage);
  // Has to follow the three calls above, which fill the fields that the view works on. The row
  // starts with nothing to undo, redo or reset.
  view->UpdateStepView(false, false, false);
  return view;
}

PanelTop AddPanelTop(const Ui::Parent& panel, float height) {
  const auto band = AddElement(panel, "Top", TopBand(height));
  // The braces fill PanelTop in the order of its fields, band, cancel, confirm, and are evaluated
  // in that order too.
  return {band, AddIconButton(band, "Cancel", At(Left, {MARGIN - 12, 0}, Vec2(ICON_BUTTON_SIDE)), Icon::Close),
          AddIconButton(band, "Confirm", At(Right, {MARGIN - 12, 0}, Vec2(ICON_BUTTON_SIDE)), Icon::Check)};
}

Ref<GRoleLoadingView> AddLoadingView(const Ui::Parent& parent, std::string name, const Place& place) {
  const auto frame = AddElement(parent, std::move(name), place);
  const auto view = Attach<GRoleLoadingView>(frame);
  const auto arc = AddPicture(frame, "Arc", Fill(), MallViewAtlas()->GetSprite("spinner"));
  arc->SetColor(ACCENT);
  arc->takesHits = false;
  // The arc's element is handed over rather than the frame's, so the frame keeps the place it was
  // given.
  view->loadingUI = ElementOf(arc);
  return view;
}

}  // namespace Kivo
