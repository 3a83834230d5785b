// A value in a range that a finger sets by pressing on a track and dragging along it, left to right. The range spans
// the slider's own rectangle: the minimum at its left edge, the maximum at its right, and the handle's pivot sits at
// the value. A press on the track moves the value there; a press on the handle takes it where the finger holds it.
//
// A change is raised at once, and only when the value really changes, so a listener may set the value again: what it
// sets raises a change of its own, inside the first, and setting the value that it already has raises nothing.
#pragma once

#include "engine/ui/control.h"

namespace Velmor {

class Slider : public Control, public DragHandler {
public:
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  /// `min` must not be above `max`. The value is clamped into the new range, which raises a change when that moves it.
  void SetRange(float min, float max);

  /// Whether values are rounded to whole numbers, half to even.
  bool WholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool wholeNumbers);

  float Value() const { return m_value; }
  /// Clamped into the range, and rounded when it takes whole numbers.
  void SetValue(float value);
  /// From 0 at the minimum to 1 at the maximum; 0 in an empty range.
  float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }
  void SetNormalizedValue(float normalized) { SetValue(Lerp(m_min, m_max, normalized)); }

  /// A child of the slider, whose horizontal anchors the slider sets; may be none.
  Ref<Element> handle;
  Event<float> onValueChanged;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

protected:
  void OnEnable() override;

private:
  /// Brings the value and the handle into line with a new range or rounding.
  void Settle();
  void PlaceHandle();
  /// Where a point of the screen lies along the track, from 0 to 1; none when the track is seen edge on.
  std::optional<float> ShareAt(Vec2 screenPoint) const;

  float m_min = 0;
  float m_max = 1;
  float m_value = 0;
  bool m_wholeNumbers = false;
  /// How far from the value's point, as a share of the track, the finger holds the handle.
  float m_grip = 0;
};

}  // namespace Velmor
