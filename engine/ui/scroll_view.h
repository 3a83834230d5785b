// Moves a content element inside a viewport as a finger drags it or a wheel turns, lets it coast, and, as its
// movement type says, springs it back when it was pulled past an end, holds it at the ends, or lets it go anywhere. It
// does nothing without both. Clipping is a Clip's business, on the viewport.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/element.h"

namespace Velmor {

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
  enum class MovementType {
    /// No ends.
    Unrestricted,
    /// The content may be pulled past an end, and springs back.
    Elastic,
    /// Never past an end.
    Clamped,
  };

  Ref<Element> viewport;
  /// A child of the viewport. Where it is the smaller of the two, its pivot says where it rests.
  Ref<Element> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Roughly the seconds that it takes to spring back; three times as long just after a turn of the wheel.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed that is left after a second of coasting.
  float decelerationRate = 0.135f;
  /// Content units for each line of a wheel's turn.
  float scrollSensitivity = 1;

  /// 0 at the left or the bottom end and 1 at the other; beyond them while it is pulled past an end.
  Vec2 NormalizedPosition() const;
  /// These stop the movement along their axis, unless the content is within 0.01 units of the place already: then
  /// nothing changes.
  void SetHorizontalPosition(float normalized) { SetNormalizedPosition(0, normalized); }
  void SetVerticalPosition(float normalized) { SetNormalizedPosition(1, normalized); }

  void StopMovement() { m_velocity = Vec2(0); }

  /// Raised with the normalised position, late in each frame in which the content has moved or a size has changed.
  Event<Vec2> onValueChanged;

  void OnDragPossible(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  /// A view that moves along one axis takes a wheel's turn along the other as its own.
  void OnScroll(const PointerEvent& event) override;

protected:
  void OnEnable() override;
  void OnLateFrame() override;

private:
  /// Scrolling measured in units, from the left and the bottom end.
  struct Extent {
    Vec2 scrolled{0};
    Vec2 range{0};

    Vec2 Overshoot() const { return scrolled - glm::clamp(scrolled, Vec2(0), range); }
    bool operator==(const Extent&) const = default;
  };

  /// Where the finger was, in the viewport's space, and the content's anchored position when a drag began.
  struct Grip {
    Vec2 finger;
    Vec2 content;
  };

  Vec2 FreeAxes() const { return Vec2(horizontal, vertical); }
  Extent Measure() const;
  /// How far the content is past its ends, along the axes that it moves on; zero without ends.
  Vec2 Overshoot() const;
  void MoveContent(Vec2 step);
  void SetNormalizedPosition(int axis, float normalized);
  void Coast(float seconds);

  std::optional<Grip> m_grip;
  Vec2 m_velocity{0};
  Vec2 m_lastPosition{0};
  /// A wheel has turned since the last frame.
  bool m_scrolling = false;
  std::optional<Extent> m_reported;
};

}  // namespace Velmor
