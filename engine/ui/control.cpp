/*
 * Shows a control's state as a tint on its face and turns clicks into events. Pointer events and
 * SetInteractable go through ShowPressed, which records the state and starts a fade to the tint
 * that StateTint picks.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"

namespace Velmor {

void Control::SetInteractable(bool interactable) {
  if (m_interactable == interactable) return;
  m_interactable = interactable;
  // Also ends a press under way, so the control does not look pressed once it is enabled again.
  ShowPressed(false);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) { ShowPressed(true); }

void Control::OnPointerUp(const PointerEvent& /*event*/) { ShowPressed(false); }

void Control::OnPointerLeave(const PointerEvent& /*event*/) { ShowPressed(false); }

void Control::OnEnable() {
  m_pressed = false;
  if (face) face->SetTint(StateTint());
}

void Control::OnDisable() {
  m_fade.Stop();
  if (face) face->SetTint(Color::White());
}

void Control::ShowPressed(bool pressed) {
  m_pressed = pressed;
  // Two fades would both write the tint. The new one starts from the tint reached so far, so
  // nothing jumps.
  m_fade.Stop();
  if (face && IsLive()) m_fade = StartRoutine(Fade());
}

Color Control::StateTint() const {
  if (!m_interactable) return disabledTint;
  return m_pressed ? pressedTint : Color::White();
}

Routine Control::Fade() {
  const Color from = face->Tint();
  // The face is checked again after each wait, as it may have gone meanwhile. A duration of 0
  // skips the loop and sets the final tint at once.
  for (float elapsed = Time::UnscaledDelta(); face && elapsed < fadeDuration; elapsed += Time::UnscaledDelta()) {
    face->SetTint(Lerp(from, StateTint(), elapsed / fadeDuration));
    co_await NextFrame{};
  }
  if (face) face->SetTint(StateTint());
}

void Button::OnClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick();
}

void Toggle::SetOn(bool on) {
  if (m_on == on) return;
  m_on = on;
  if (mark) mark->SetActive(on);
  onValueChanged(on);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) SetOn(!m_on);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  if (mark) mark->SetActive(m_on);
}

}  // namespace Velmor
