/*
 * Changes of the value go through SetValue(), which rounds and clamps it, moves the handle and
 * only then raises the event. Presses and drags turn a screen point into a share of the track,
 * less the grip taken at the press, and hand it on there.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/error.h"

namespace Velmor {

void Slider::SetRange(float min, float max) {
  VELMOR_ASSERT(min <= max);
  m_min = min;
  m_max = max;
  Settle();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  m_wholeNumbers = wholeNumbers;
  Settle();
}

void Slider::Settle() {
  SetValue(m_value);
  // SetValue() returns early when the value stays, yet its share may have moved: 5 lies at 0.5 in
  // 0 to 10, but at 0.25 in 0 to 20.
  PlaceHandle();
}

void Slider::SetValue(float value) {
  value = Clamp(m_wholeNumbers ? std::nearbyint(value) : value, m_min, m_max);
  if (value == m_value) return;
  m_value = value;
  PlaceHandle();
  onValueChanged(value);
}

void Slider::PlaceHandle() {
  if (!handle) return;
  Place place = handle->GetPlace();
  place.anchorMin.x = place.anchorMax.x = NormalizedValue();
  place.anchoredPosition.x = 0;
  handle->SetPlace(place);
}

std::optional<float> Slider::ShareAt(Vec2 screenPoint) const {
  const Ref<Element> track = GetNode().GetComponent<Element>();
  const std::optional<Vec2> local = track->ScreenToLocal(screenPoint);
  if (!local || track->Width() <= 0) return std::nullopt;
  return (local->x - track->LocalRect().x) / track->Width();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!IsInteractable()) return;
  const std::optional<float> share = ShareAt(event.position);
  if (!share) return;
  const bool onHandle = handle && event.pressHit.node && event.pressHit.node->IsInside(handle->GetNode());
  // A press at 0.53 on a handle at 0.5 keeps a grip of 0.03, so the value does not jump.
  m_grip = onHandle ? *share - NormalizedValue() : 0;
  SetNormalizedValue(*share - m_grip);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  if (const std::optional<float> share = ShareAt(event.position)) SetNormalizedValue(*share - m_grip);
}

void Slider::OnEnable() {
  Control::OnEnable();
  PlaceHandle();
}

}  // namespace Velmor
