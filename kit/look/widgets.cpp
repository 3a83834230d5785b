/*
 * Builds the pieces of a screen by stacking a few helpers on the Ui calls. Pictures go through
 * AddDecoration, which lets touches pass. A button is a card from AddCard, then its caption or
 * icon, then MakeButton, which looks up the plate that AddCard named. The shadow, the glow and the
 * arc are drawn in white, held by the Sprites service and tinted for each use, while a gradient is
 * drawn afresh at each call.
 */
#include "kit/look/widgets.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Kivo::Theme {

using namespace Ui;

namespace {

constexpr float SHADOW_REACH = 28;
constexpr float SHADOW_DROP = 8;

class Spin : public Component {
protected:
  void OnFrame() override {
    // Taken from the clock and not summed up frame by frame, so spinners turn in step with each
    // other. After 1 s the angle is fmod(-400, 360) = -40 degrees; a full turn takes 0.9 s.
    constexpr double DEGREES_A_SECOND = -400;
    GetNode().SetLocalEuler({0, 0, std::fmod(Time::UnscaledNow() * DEGREES_A_SECOND, 360)});
  }
};

std::shared_ptr<Sprite> BlurredDisc(float radius, float blur) {
  // Leaves half the blur free around the disc, so that the fade is not cut off: for the shadow, 44
  // + 56 / 2 = 72 gives a canvas 144 wide.
  const Vec2 center(radius + blur / 2);
  Sketch sketch(center * 2.0f, 1);
  sketch.Fill(Shape::Disc(center, radius), Color::White(), blur);
  return sketch.ToSprite();
}

/// A ring that fades from its head to its tail.
std::shared_ptr<Sprite> Arc() {
  const Vec2 center(12);
  Sketch sketch(center * 2.0f, 5);
  sketch.Fill(Shape::Ring(center, 10, 2.8f), [center](Vec2 point) {
    // Goes from 0 to 1 round the ring, with the seam at the right. The ring is opaque at 0, half
    // as strong at 0.45 and gone at 0.9, which leaves a gap behind the head.
    const float turn = std::atan2(center.y - point.y, center.x - point.x) / (2 * PI) + 0.5f;
    return Color::White().WithAlpha(InverseLerp(0.9f, 0, turn));
  });
  // Rounds off the head, which would otherwise end in a straight cut at the seam; the radius is
  // half the ring's 2.8.
  sketch.Fill(Shape::Disc(center + Vec2(10, 0), 1.4f), Color::White());
  return sketch.ToSprite();
}

/// White, and shared by all who show them.
struct Sprites {
  // The fields are set before this body runs, so the shadow can be measured. At 144 wide it gets
  // borders of 71, which leaves 2 in the middle to stretch.
  Sprites() { shadow->border = Vec4(shadow->Size().x / 2 - 1); }

  std::shared_ptr<Sprite> shadow = BlurredDisc(44, 2 * SHADOW_REACH);
  std::shared_ptr<Sprite> glow = BlurredDisc(32, 64);
  std::shared_ptr<Sprite> arc = Arc();
};

Ref<SpriteView> AddDecoration(const Parent& parent, std::string name, const Place& place,
                              std::shared_ptr<Sprite> sprite, const Color& color) {
  const auto picture = AddPicture(parent, std::move(name), place, std::move(sprite));
  picture->SetColor(color);
  picture->takesHits = false;
  return picture;
}

Ref<Button> MakeButton(const Ref<Element>& card) {
  // The card has to come from AddCard: its plate is found by the name "Face", so the two must
  // change together.
  const auto button = Attach<Button>(card);
  button->face = card->GetNode().Find("Face")->GetComponent<Plate>();
  button->pressedTint = PRESSED_TINT;
  return button;
}

void AddCaption(const Parent& button, std::string caption, std::optional<Icon> icon, const Color& color) {
  const auto row = AddRow(button, "Row", Fill(), 12);
  if (icon) AddIcon(row, "Icon", Sized(36, 36), *icon, color);
  // Measured in the label's own style, and before the caption is moved away, so that the label
  // takes no more room than its text beside the icon.
  const float width = PreferredTextWidth(caption, HEADING);
  AddLabel(row, "Caption", Sized(width, BUTTON_HEIGHT), std::move(caption), HEADING, color);
}

}  // namespace

Place BottomButton(int row) {
  return BottomBand(BUTTON_HEIGHT, SAFE_BOTTOM + static_cast<float>(row) * (BUTTON_HEIGHT + GAP), MARGIN);
}

Ref<SpriteView> AddIcon(const Parent& parent, std::string name, const Place& place, Icon icon, const Color& color) {
  return AddDecoration(parent, std::move(name), place, IconSprite(icon), color);
}

Ref<SpriteView> AddGradient(const Parent& parent, std::string name, const Place& place, const Color& top,
                            const Color& bottom) {
  constexpr float STEPS = 256;
  Sketch sketch({1, STEPS}, 1);
  // A negative distance means inside, so this shape covers the whole strip, whose y runs from the
  // bottom colour to the top one.
  const Shape everywhere{[](Vec2) { return -1.0f; }};
  sketch.Fill(everywhere, [&](Vec2 point) { return Lerp(bottom, top, point.y / STEPS); });
  return AddDecoration(parent, std::move(name), place, sketch.ToSprite(), Color::White());
}

Ref<SpriteView> AddGlow(const Parent& parent, std::string name, const Place& place, const Color& color) {
  return AddDecoration(parent, std::move(name), place, World::Service<Sprites>().glow, color);
}

Ref<Element> AddSpinner(const Parent& parent, std::string name, const Place& place, const Color& color) {
  const auto frame = AddElement(parent, std::move(name), place);  // So that it turns about its middle.
  // Spin overwrites the arc's own rotation in every frame, so a caller who wants to tilt the
  // spinner turns the returned frame.
  Attach<Spin>(AddArc(frame, "Arc", Fill(), color));
  return frame;
}

Ref<SpriteView> AddArc(const Parent& parent, std::string name, const Place& place, const Color& color) {
  return AddDecoration(parent, std::move(name), place, World::Service<Sprites>().arc, color);
}

Ref<Element> AddBusyCard(const Parent& parent, std::string name, std::string text) {
  const auto card = AddPlate(parent, std::move(name), At(Center, {0, 80}, {208, 208}), TEXT.WithAlpha(0.88f), 36);
  card->takesHits = false;
  AddSpinner(card, "Spinner", At(Top, {0, 42}, {72, 72}), PAPER);
  AddLabel(card, "Text", BottomBand(40, 32), std::move(text), CAPTION, PAPER);
  return ElementOf(card);
}

Ref<Element> AddCard(const Parent& parent, std::string name, const Place& place, float radius, const Color& color,
                     const Color& shadow) {
  const auto card = AddElement(parent, std::move(name), place);
  const float reach = SHADOW_REACH - 6;
  // The shadow reaches 22 past the card at the sides, but 14 above and 30 below, which moves it
  // down by 8.
  AddDecoration(card, "Shadow", Fill(-reach, SHADOW_DROP - reach, -reach, -SHADOW_DROP - reach),
                World::Service<Sprites>().shadow, shadow);
  AddPlate(card, "Face", Fill(), color, radius);
  return card;
}

Ref<Element> AddSheet(const Parent& parent, std::string name, float height) {
  const auto sheet = AddElement(parent, std::move(name), BottomBand(height));
  // Callers fill the returned sheet and not this card, so BottomButton still measures from the
  // foot of the screen, although the card goes on for SHEET_RADIUS below it.
  AddCard(sheet, "Card", Fill(0, 0, 0, -SHEET_RADIUS), SHEET_RADIUS);  // Its lower corners are off the screen.
  return sheet;
}

Ref<Button> AddMainButton(const Parent& parent, std::string name, const Place& place, std::string caption,
                          std::optional<Icon> icon) {
  const auto card = AddCard(parent, std::move(name), place, Plate::ROUND, ACCENT, ACCENT.WithAlpha(0.35f));
  AddCaption(card, std::move(caption), icon, PAPER);
  return MakeButton(card);
}

Ref<Button> AddOtherButton(const Parent& parent, std::string name, const Place& place, std::string caption,
                           std::optional<Icon> icon) {
  const auto card = AddCard(parent, std::move(name), place, Plate::ROUND);
  AddCaption(card, std::move(caption), icon, TEXT);
  return MakeButton(card);
}

Ref<Button> AddIconButton(const Parent& parent, std::string name, const Place& place, Icon icon) {
  const auto card = AddCard(parent, std::move(name), place, Plate::ROUND);
  AddIcon(card, "Icon", Sized(40, 40), icon, TEXT);
  return MakeButton(card);
}

Ref<Button> AddHeader(const Parent& parent, std::string title, std::string subtitle) {
  const auto header = AddElement(parent, "Header", TopBand(ICON_BUTTON_SIDE, SAFE_TOP, MARGIN));
  AddLabel(header, "Title", Fill(), std::move(title), TITLE, TEXT);
  if (!subtitle.empty()) {
    // Starts where the header's band ends, so it hangs below the header without making it taller.
    AddLabel(header, "Subtitle", TopBand(40, ICON_BUTTON_SIDE), std::move(subtitle), BODY, QUIET_TEXT);
  }
  return AddIconButton(header, "Back", At(Left, {0, 0}, Vec2(ICON_BUTTON_SIDE)), Icon::Back);
}

}  // namespace Kivo::Theme
