/*
 * Turns drags and wheel turns into shifts of the content's anchored position. Input handlers move
 * the content at once; the late frame then coasts or springs it when no finger holds it, or takes
 * a velocity from the drag, and reports a changed extent. Decisions rest on Measure(), taken
 * afresh from the two rectangles, so no scroll position is stored that could drift from the
 * layout. The scrolled distance grows as the content moves left or down, so steps and scrolled
 * distances have opposite signs.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace Velmor {
namespace {

/// Slower than this, in units a second, is standing still.
constexpr float REST_SPEED = 1;
constexpr float REST_DISTANCE = 0.01f;

/// How much of a pull past the end shows: about half at first, and never more than the view's size.
Vec2 Stretch(Vec2 pull, Vec2 viewSize) {
  // A pull of 100 in a view of 100 eases to 55 and shows as 55 / 1.55, about 35.5.
  const Vec2 eased = pull * 0.55f;
  return eased / (1.0f + glm::abs(eased) / glm::max(viewSize, 1.0f));
}

/// The pull that shows as this stretch.
Vec2 PullFor(Vec2 stretch, Vec2 viewSize) {
  // Undoes Stretch(): 35.5 in a view of 100 gives back about 100. The floor of 0.01 keeps the
  // division finite when the stretch reaches the view's size.
  return stretch / 0.55f / glm::max(1.0f - glm::abs(stretch) / glm::max(viewSize, 1.0f), 0.01f);
}

/// One exact step of a critically damped spring that rests at offset 0. Returns the new offset.
float Spring(float offset, float& speed, float smoothTime, float seconds) {
  const float rate = 2 / std::max(smoothTime, 1e-4f);
  const float push = (speed + rate * offset) * seconds;
  const float decay = std::exp(-rate * seconds);
  speed = (speed - rate * push) * decay;
  const float next = (offset + push) * decay;
  // A change of sign means that the spring would cross its rest, so it stops there instead of
  // swinging to the other side.
  if (next * offset > 0 && std::abs(next) > REST_DISTANCE) return next;
  speed = 0;
  return 0;
}

}  // namespace

ScrollView::Extent ScrollView::Measure() const {
  const Rect& view = viewport->LocalRect();
  const Rect box = content->RectIn(viewport->GetNode());
  // Room left over by smaller content, shared out by its pivot so that it counts as scrolled by 0
  // at rest: 60 in a view of 100 with pivot 0.5 rests 20 from the edge.
  const Vec2 slack = glm::max(view.Size() - box.Size(), 0.0f);
  return {.scrolled = view.Min() - (box.Min() - slack * content->Pivot()),
          .range = glm::max(box.Size() - view.Size(), 0.0f)};
}

Vec2 ScrollView::Overshoot() const {
  if (movementType == MovementType::Unrestricted) return Vec2(0);
  return Measure().Overshoot() * FreeAxes();
}

void ScrollView::MoveContent(Vec2 step) {
  if (step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content || !viewport) return Vec2(0);
  const Extent extent = Measure();
  Vec2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const bool scrolls = extent.range[axis] > REST_DISTANCE;
    const float pulledToEnd = extent.scrolled[axis] > REST_DISTANCE ? 1 : 0;
    position[axis] = scrolls ? extent.scrolled[axis] / extent.range[axis] : pulledToEnd;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float normalized) {
  if (!content || !viewport) return;
  const Extent extent = Measure();
  Vec2 step(0);
  // With 50 scrolled out of a range of 200, a position of 0.5 gives 50 - 100 = -50: the content
  // moves left or down.
  step[axis] = extent.scrolled[axis] - normalized * extent.range[axis];
  if (std::abs(step[axis]) <= REST_DISTANCE) return;
  MoveContent(step);
  m_velocity[axis] = 0;
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) { StopMovement(); }

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (!content || !viewport) return;
  const std::optional<Vec2> finger = viewport->ScreenToLocal(event.position);
  if (!finger) return;
  // Content caught while it springs back is held as if the finger had pulled it there, so that it does not jump.
  const Vec2 overshoot = Overshoot();
  const Vec2 pull = movementType == MovementType::Elastic ? PullFor(overshoot, viewport->Size()) : overshoot;
  m_grip = Grip{*finger, content->AnchoredPosition() + overshoot - pull};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_grip || !content || !viewport) return;
  const std::optional<Vec2> finger = viewport->ScreenToLocal(event.position);
  if (!finger) return;
  // Worked out from where the drag began, not from the last event, so that clamping and stretching
  // do not add up and the content meets the finger again on its way back.
  const Vec2 step = m_grip->content + (*finger - m_grip->finger) - content->AnchoredPosition();
  Extent extent = Measure();
  extent.scrolled -= step;
  const Vec2 pull = movementType == MovementType::Unrestricted ? Vec2(0) : extent.Overshoot();
  const Vec2 shown = movementType == MovementType::Clamped ? Vec2(0) : Stretch(pull, viewport->Size());
  // Adding the pull takes the content back to its end, and subtracting the stretch leaves just
  // that part showing.
  MoveContent((step + pull - shown) * FreeAxes());
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) { m_grip.reset(); }

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!content || !viewport) return;
  // Turning the wheel away from the user shows what lies above: the content goes down.
  Vec2 delta(event.scrollDelta.x, -event.scrollDelta.y);
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  m_scrolling = true;
  MoveContent(delta * scrollSensitivity);
  if (movementType == MovementType::Clamped) MoveContent(Overshoot());
}

void ScrollView::OnEnable() {
  m_grip.reset();
  m_scrolling = false;
  m_reported.reset();
  StopMovement();
}

void ScrollView::Coast(float seconds) {
  const Vec2 overshoot = Overshoot();
  const float smoothTime = m_scrolling ? elasticity * 3 : elasticity;
  Vec2 step(0);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = m_velocity[axis];
    if (movementType == MovementType::Elastic && std::abs(overshoot[axis]) > REST_DISTANCE) {
      // The spring works on the content's offset from its end, which is the overshoot negated; the
      // step is the new offset less the old.
      step[axis] = Spring(-overshoot[axis], speed, smoothTime, seconds) + overshoot[axis];
    } else {
      // Raising to the power of the time makes the slowing independent of the frame rate.
      speed *= std::pow(decelerationRate, seconds);
      if (!inertia || std::abs(speed) < REST_SPEED) speed = 0;
      step[axis] = speed * seconds;
    }
  }
  MoveContent(step * FreeAxes());
  if (movementType == MovementType::Clamped) MoveContent(Overshoot());
}

void ScrollView::OnLateFrame() {
  if (!content || !viewport) return;
  const float seconds = Time::UnscaledDelta();
  if (!m_grip) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    // Eases towards this frame's speed, a sixth of the way at 60 frames a second, so that one
    // uneven frame does not decide the coasting speed.
    m_velocity = Lerp(m_velocity, (content->AnchoredPosition() - m_lastPosition) / seconds, seconds * 10);
  }
  m_lastPosition = content->AnchoredPosition();
  m_scrolling = false;

  // After enabling, `m_reported` is empty and equals no extent, so the first frame reports even if
  // nothing has moved.
  if (const Extent extent = Measure(); extent != m_reported) {
    m_reported = extent;
    onValueChanged(NormalizedPosition());
  }
}

}  // namespace Velmor
