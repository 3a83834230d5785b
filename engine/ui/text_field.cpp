/*
 * Keeps the focus, held by at most one field, in a world service. Each enabled field listens to
 * all typed text and drops it unless it has the focus. Edits change the text and the caret and
 * raise the change event, and Show() then brings label, caret and shift into line. The caret is an
 * index into UTF-32 characters and has to stay between 0 and the text's size; text is handed in
 * and out as UTF-8.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/io/encoding.h"
#include "engine/text/characters.h"

namespace Velmor {
namespace {

constexpr double BLINK_SECONDS = 1;

struct KeyboardFocus {
  Ref<TextField> field;
};

Ref<TextField>& Focused() { return World::Service<KeyboardFocus>().field; }

}  // namespace

std::string TextField::Text() const { return ToUtf8(m_text); }

void TextField::SetText(const std::string& text) {
  std::u32string characters = ToUtf32(text);
  if (characters == m_text) return;
  m_text = std::move(characters);
  m_caret = m_text.size();
  Show();
  onValueChanged(Text());
}

void TextField::Focus() {
  if (!IsInteractable()) return;
  m_blinkStart = Time::UnscaledNow();
  if (Focused().Get() == this) return;
  // The other field ends first, so its `onEndEdit` comes before this field's `onSelect`.
  if (const Ref<TextField> previous = Focused()) previous->EndEdit();
  Focused() = this;
  onSelect(Text());
}

bool TextField::HasFocus() const { return IsInteractable() && Focused().Get() == this; }

void TextField::EndEdit() {
  // Comes before the focus check, because a field that waits to take the focus back does not have
  // it now.
  m_refocus.Stop();
  if (Focused().Get() != this) return;
  // Cleared before the event is raised, so a listener already finds the field without focus, and
  // ending it again does nothing.
  Focused() = nullptr;
  if (caret) caret->SetEnabled(false);
  onEndEdit(Text());
}

void TextField::OnPointerDown(const PointerEvent& event) {
  Focus();
  MoveCaretTo(event.position);
}

void TextField::OnClick(const PointerEvent& /*event*/) { Focus(); }

void TextField::OnDrag(const PointerEvent& event) { MoveCaretTo(event.position); }

void TextField::OnEnable() {
  Control::OnEnable();
  m_typing = Input::Typed().Add(this, [this](const std::string& typed) { Type(typed); });
  Show();
}

void TextField::OnDisable() {
  Input::Typed().Remove(m_typing);
  // Has to be read before EndEdit() clears the focus. The routine in turn starts after it, as
  // EndEdit() would stop it.
  const bool refocus = Focused().Get() == this && GetNode().IsCovered();
  EndEdit();
  if (refocus) m_refocus = StartRoutine(FocusOnceShown());
  if (caret) caret->SetEnabled(false);
  Control::OnDisable();
}

Routine TextField::FocusOnceShown() {
  if (IsLive() && !Focused()) Focus();
  co_return;
}

void TextField::OnFrame() {
  if (HasFocus() && WasTouchedOutside()) EndEdit();
}

/// A press on the field itself has come before the frame hooks, and so has one that gave another field the focus.
bool TextField::WasTouchedOutside() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return false;
    const std::vector<PointerHit> hits = HitsAt(touch.position);
    // Only the first hit counts, and a press that hits nothing is outside too.
    return hits.empty() || !hits.front().node || !hits.front().node->IsInside(GetNode());
  });
}

void TextField::OnLateFrame() {
  const bool lit = std::fmod(Time::UnscaledNow() - m_blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
  if (caret) caret->SetEnabled(HasFocus() && lit);
}

void TextField::Type(const std::string& typed) {
  for (const char32_t character : ToUtf32(typed)) {
    if (!HasFocus()) break;  // Also when a listener has just closed the field.
    if (character == U'\n') {
      onSubmit(Text());
      // Ending drops the focus, so the loop stops at the next character: "ab\ncd" types just "ab".
      EndEdit();
    } else if (character == U'\b') {
      DeleteBackwards();
    } else if (character >= U' ') {
      Insert(character);
    }
  }
  Show();
}

void TextField::Insert(char32_t character) {
  if (validator) character = validator(Text(), m_caret, character);
  if (character == 0) return;
  m_text.insert(m_caret++, 1, character);
  onValueChanged(Text());
}

void TextField::DeleteBackwards() {
  if (m_caret == 0) return;
  // Removes a whole grapheme, not one character: an "e" with a combining accent after it is two
  // characters, and both go. Only the text before the caret is split, so what follows it stays.
  const size_t length = SplitGraphemes(std::u32string_view(m_text).substr(0, m_caret)).back().size();
  m_caret -= length;
  m_text.erase(m_caret, length);
  onValueChanged(Text());
}

void TextField::MoveCaretTo(Vec2 screenPoint) {
  if (!HasFocus() || !label) return;
  const Element& line = label->GetElement();
  const std::optional<Vec2> point = line.ScreenToLocal(screenPoint);
  if (!point) return;
  const auto startOf = [&](std::u32string_view grapheme) {
    // The graphemes are views into `m_text`, so the distance between the pointers is the index.
    // This holds only while the text is unchanged.
    return static_cast<size_t>(grapheme.data() - m_text.data());
  };
  const std::vector<std::u32string_view> graphemes = SplitGraphemes(m_text);
  // Finds the first grapheme whose middle lies right of the point; the search relies on middles
  // that rise from left to right. For one that spans 10 to 20, a press at 14 puts the caret before
  // it and one at 16 after it.
  const auto next = std::ranges::partition_point(graphemes, [&](std::u32string_view grapheme) {
    const float middle = (OffsetOf(startOf(grapheme)) + OffsetOf(startOf(grapheme) + grapheme.size())) / 2;
    return middle <= point->x - line.LocalRect().x;
  });
  m_caret = next == graphemes.end() ? m_text.size() : startOf(*next);
  Show();
}

float TextField::OffsetOf(size_t position) const { return label->PreferredWidth(ToUtf8(m_text.substr(0, position))); }

void TextField::Show() {
  m_blinkStart = Time::UnscaledNow();
  if (placeholder) placeholder->SetEnabled(m_text.empty());
  if (!label) return;
  label->SetText(Text());
  const float offset = OffsetOf(m_caret);
  if (caret) caret->GetElement().SetAnchoredPosition({offset, 0});

  // The line grows with its text: a clip leaves out what lies wholly beyond it.
  const float window = label->GetNode().Parent()->GetComponent<Element>()->Width();
  const float caretWidth = caret ? caret->GetElement().Width() : 0;
  const float hidden = std::max(0.0f, label->PreferredWidth() + caretWidth - window);
  Element& line = label->GetElement();
  // Shifts no further than the caret needs. With text 150 wide, a caret of 2 and a window of 100,
  // a caret at the end raises a shift of 0 to 52; moved back to 60 it leaves the 52, and at 30 it
  // lowers the shift to 30.
  const float wanted = Clamp(-line.AnchoredPosition().x, offset + caretWidth - window, offset);
  line.SetPlace({.anchorMin = {0, 0},
                 .anchorMax = {1, 1},
                 .pivot = {0, 0.5f},
                 .anchoredPosition = {-Clamp(wanted, 0.0f, hidden), 0},
                 .sizeDelta = {hidden, 0}});
}

}  // namespace Velmor
