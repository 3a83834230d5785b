/*
 * Turns pointer events into a small press state that is polled each frame. A release or a leave
 * ends the press before it can become long; the flag that a long press sets survives the release,
 * so that OnClick can ignore the tap, and the next press clears it.
 */
#include "scenes/mall/widgets/grole_multi_button.h"

#include "engine/core/time.h"

namespace Pellix {

void GRoleMultiButton::Press() {
  if (IsLive() && IsInteractable()) onClick();
}

void GRoleMultiButton::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  my_curPointDownTime = Time::Now();
  my_isStartPress = true;
  my_longPressTrigger = false;
}

void GRoleMultiButton::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  my_isStartPress = false;
}

void GRoleMultiButton::OnPointerLeave(const PointerEvent& event) {
  Control::OnPointerLeave(event);
  my_isStartPress = false;
}

void GRoleMultiButton::OnClick(const PointerEvent& event) {
  if (my_longPressTrigger) return;
  if (event.clickCount == 1) {
    onClick();
  } else if (event.clickCount == 2) {
    OnDoubleClick();
  }
}

void GRoleMultiButton::CheckIsLongPress() {
  if (!my_isStartPress || my_longPressTrigger) return;
  // Strictly later: a press at 10.0 s with a limit of 0.6 s fires on the first frame past 10.6 s.
  if (Time::Now() <= my_curPointDownTime + my_longPressTime) return;
  my_longPressTrigger = true;
  my_isStartPress = false;
  onLongPress();
}

}  // namespace Pellix
