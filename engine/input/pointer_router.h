// Turns touches into pointer events. Each finger has a press of its own, but a node answers to one finger at a time,
// so a second finger neither makes a list jump nor clicks a button twice. The input system owns the one router.
#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace Velmor {

class PointerRouter {
public:
  /// Called for every touch of every frame.
  void Route(const Touch& touch);
  /// Gives a turn of a scroll wheel to the nearest node under the point that handles it.
  static void RouteScroll(Vec2 position, Vec2 delta);

private:
  struct Press {
    PointerEvent event;
    /// The nodes that handle each kind of event, for as long as they may still get one.
    Ref<Node> pressed;
    Ref<Node> clickable;
    Ref<Node> draggable;
    bool dragging = false;
    bool left = false;
  };

  struct Click {
    Ref<Node> node;
    double time = 0;
    int count = 0;
  };

  void Begin(Press& press);
  static void Move(Press& press);
  void End(const Press& press, bool cancelled);

  template <class Handler>
  Ref<Node> FreeHandler(const Ref<Node>& hit, Ref<Node> Press::* role) const;

  std::map<int, Press> m_presses;
  Click m_lastClick;
};

}  // namespace Velmor
