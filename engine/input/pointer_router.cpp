/*
 * Follows each finger from the moment it comes down until it lifts, and sends what it does to the
 * nodes under it. Route refreshes the finger's stored event, then hands it to Begin, Move or End
 * by the touch's phase. Begin settles which nodes the press concerns; Move and End send to those
 * same nodes wherever the finger has gone, and clear a role that may get no more events. The last
 * click is kept across presses, so that quick taps can be counted.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/time.h"

namespace Velmor {
namespace {

constexpr double DOUBLE_CLICK_SECONDS = 0.3;

/// How far, in pixels, a finger may slip and still be tapping: a little over a millimetre on a phone.
float TapSlop() {
  // On a screen of 1080 x 2400 pixels this gives 0.02 * 1080 = 21.6 pixels.
  const Screen& screen = Screen::Current();
  return 0.02f * static_cast<float>(std::min(screen.Width(), screen.Height()));
}

}  // namespace

void PointerRouter::Route(const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary) return;
  Press& press = m_presses[touch.finger];
  press.event.finger = touch.finger;
  press.event.position = touch.position;
  press.event.delta = touch.delta;
  press.event.hit = ForemostHit(touch.position);

  if (touch.phase == TouchPhase::Began) return Begin(press);
  const bool cancelled = touch.phase == TouchPhase::Cancelled;
  if (!cancelled && touch.delta != Vec2(0)) Move(press);
  // A lift that carries a movement has gone through Move first. The press leaves the map before
  // its last handlers run, so FreeHandler no longer counts its nodes as taken, while the extracted
  // entry keeps it alive until End returns.
  if (touch.IsOver()) End(m_presses.extract(touch.finger).mapped(), cancelled);
}

void PointerRouter::RouteScroll(Vec2 position, Vec2 delta) {
  PointerEvent event;
  event.position = event.pressPosition = position;
  event.hit = event.pressHit = ForemostHit(position);
  event.scrollDelta = delta;
  SendPointerEvent(NearestHandler<ScrollHandler>(event.hit.node), &ScrollHandler::OnScroll, event);
}

template <class Handler>
Ref<Node> PointerRouter::FreeHandler(const Ref<Node>& hit, Ref<Node> Press::* role) const {
  const Ref<Node> node = NearestHandler<Handler>(hit);
  // The search includes the press that is just beginning, so Begin must ask before it fills the
  // role.
  const bool taken = std::ranges::any_of(m_presses, [&](const auto& other) { return other.second.*role == node; });
  return taken ? nullptr : node;
}

void PointerRouter::Begin(Press& press) {
  PointerEvent& event = press.event;
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  press.pressed = FreeHandler<PressHandler>(event.hit.node, &Press::pressed);
  press.clickable = FreeHandler<ClickHandler>(event.hit.node, &Press::clickable);
  press.draggable = FreeHandler<DragHandler>(event.hit.node, &Press::draggable);
  // The time runs from the last click to this touch-down: coming down 0.2 s after a click with
  // count 1 gives 2. Before the first click a null node may match too, but the stored count of 0
  // still gives 1.
  if (press.clickable == m_lastClick.node && Time::UnscaledNow() - m_lastClick.time < DOUBLE_CLICK_SECONDS) {
    event.clickCount = m_lastClick.count + 1;
  }
  SendPointerEvent(press.pressed, &PressHandler::OnPointerDown, event);
  SendPointerEvent(press.draggable, &DragHandler::OnDragPossible, event);
}

void PointerRouter::Move(Press& press) {
  const PointerEvent& event = press.event;
  if (!press.dragging && glm::distance(event.position, event.pressPosition) > TapSlop()) {
    press.dragging = true;
    // With this cleared, End sends no click, even if the finger returns to where it started.
    press.clickable = nullptr;
    if (press.draggable && press.draggable != press.pressed) {
      // The exchange empties the role, so End does not send a second OnPointerUp. A node that
      // handles both the press and the drag keeps its press until the finger lifts.
      SendPointerEvent(std::exchange(press.pressed, nullptr), &PressHandler::OnPointerUp, event);
    }
    SendPointerEvent(press.draggable, &DragHandler::OnDragBegin, event);
  }
  if (press.dragging) SendPointerEvent(press.draggable, &DragHandler::OnDrag, event);

  if (press.pressed && !press.left && !(event.hit.node && event.hit.node->IsInside(*press.pressed))) {
    // Stays set for the rest of the press, so sliding back on and off again sends no second
    // OnPointerLeave.
    press.left = true;
    SendPointerEvent(press.pressed, &PressHandler::OnPointerLeave, event);
  }
}

void PointerRouter::End(const Press& press, bool cancelled) {
  const PointerEvent& event = press.event;
  SendPointerEvent(press.pressed, &PressHandler::OnPointerUp, event);
  if (press.dragging) SendPointerEvent(press.draggable, &DragHandler::OnDragEnd, event);
  // A cancelled touch still ends its press and its drag above, but never clicks.
  if (!cancelled && press.clickable && press.clickable == NearestHandler<ClickHandler>(event.hit.node)) {
    m_lastClick = {press.clickable, Time::UnscaledNow(), event.clickCount};
    SendPointerEvent(press.clickable, &ClickHandler::OnClick, event);
  }
}

}  // namespace Velmor
