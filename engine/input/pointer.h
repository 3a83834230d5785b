// Pointer events. What lies under a finger, an interface element or a collider, is hit; an event then goes to the
// nearest node, from that one upwards, with an enabled component that handles its kind. A component handles a kind by
// deriving from its interface as well as from Component.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine_log.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"

namespace Velmor {

struct PointerHit {
  Ref<Node> node;
  /// The camera that shows the node; none for an element of an overlay.
  Ref<Camera> camera;
  /// From the camera; 0 for an element of an overlay.
  float distance = 0;
};

struct PointerEvent {
  int finger = 0;
  /// In pixels from the screen's bottom left, as are the next two.
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
  /// What is under the finger now, and what was when it came down.
  PointerHit hit;
  PointerHit pressHit;
  /// 2 for the second of two quick taps on one node, and so on.
  int clickCount = 1;
  /// Of a scroll wheel, in lines: y is positive when it turns away from the user, x when it tilts to the right.
  Vec2 scrollDelta{0};
};

class PressHandler {
public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every OnPointerDown: when the finger lifts, wherever that is, or when another node takes it for a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger, still down, has slid off the node.
  virtual void OnPointerLeave(const PointerEvent&) {}

protected:
  ~PressHandler() = default;
};

class ClickHandler {
public:
  /// The finger came down and lifted over this node, and did not drag in between.
  virtual void OnClick(const PointerEvent& event) = 0;

protected:
  ~ClickHandler() = default;
};

class DragHandler {
public:
  /// A finger has come down, and may go on to drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  /// It has moved further than a tap would. The first OnDrag follows at once.
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}

protected:
  ~DragHandler() = default;
};

class ScrollHandler {
public:
  /// A scroll wheel has turned while the pointer was over this node.
  virtual void OnScroll(const PointerEvent& event) = 0;

protected:
  ~ScrollHandler() = default;
};

/// Reports clicks on its node, or on an element or a collider below it.
class ClickTrigger : public Component, public ClickHandler {
public:
  void OnClick(const PointerEvent& event) override { onClick(event); }

  Event<const PointerEvent&> onClick;
};

/// Everything under a point of the screen, the foremost first. Colliders are seen through the main camera.
std::vector<PointerHit> HitsAt(Vec2 screenPoint);
/// The foremost of them, or an empty hit.
PointerHit ForemostHit(Vec2 screenPoint);
/// What a tap at the point clicks: the nearest click handler from the foremost hit upwards, or none. Code that reads
/// the touches itself asks this, so that a tap that a control took does not also reach what lies behind it.
Ref<Node> ClickTargetAt(Vec2 screenPoint);

/// For the interface layer, whose listener appends the elements under the point, the foremost first.
Event<Vec2, std::vector<PointerHit>&>& ElementHitTest();

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
  return handler && handler.template As<Component>()->IsLive();
}

/// The node itself or its nearest ancestor with a live handler of the kind, or none.
template <class Handler>
Ref<Node> NearestHandler(Ref<Node> node) {
  while (node && std::ranges::none_of(node->GetComponents<Handler>(), IsListening<Handler>)) node = node->Parent();
  return node;
}

/// Gives an event to the handlers on one node: `SendPointerEvent(node, &ClickHandler::OnClick, event)`.
template <class Handler>
void SendPointerEvent(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (const Ref<Handler>& handler : node->GetComponents<Handler>()) {
    if (IsListening(handler)) Contain([&] { (*handler.*method)(event); });
  }
}

}  // namespace Velmor
