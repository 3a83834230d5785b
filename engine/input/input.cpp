/*
 * Queues what the host reports and turns it into one state for each frame. In the Input phase,
 * BeginFrame ages the touches, applies touch reports until one has to wait, routes the touches,
 * and then hands out keys and text. All reports share one queue to keep their order, so a waiting
 * touch holds back the typing behind it, and touches behind typing wait for the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <variant>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/input/pointer_router.h"

namespace Velmor::Input {
namespace {

class InputSystem {
public:
  InputSystem() {
    World::On(Phase::Input).Add([this] { BeginFrame(); });
  }

  std::deque<std::variant<Touch, std::string, Key>> reports;
  std::vector<Key> pressed;
  std::vector<Touch> touches;
  Event<const std::string&> typed;

private:
  void BeginFrame() {
    AgeTouches();
    while (!reports.empty() && std::holds_alternative<Touch>(reports.front())) {
      if (!Apply(std::get<Touch>(reports.front()))) break;
      reports.pop_front();
    }
    for (const Touch& touch : touches) m_router.Route(touch);

    // After the touches, which may have given a field the focus.
    pressed.clear();
    while (!reports.empty() && !std::holds_alternative<Touch>(reports.front())) {
      if (const Key* key = std::get_if<Key>(&reports.front())) {
        pressed.push_back(*key);
        reports.pop_front();
        continue;
      }
      const std::string text = std::get<std::string>(std::move(reports.front()));
      // Removed before the listeners run, so that one that reports more text only adds to the end;
      // this loop still reaches it if no touch lies between.
      reports.pop_front();
      typed(text);
    }
  }

  void AgeTouches() {
    // Touches that are over stay in the list until here, so that the frame in which they ended
    // could still show them.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = Vec2(0);
    }
  }

  /// False when the report has to wait for the next frame.
  bool Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
    if (touch == touches.end()) {
      if (report.phase == TouchPhase::Began) touches.push_back(report);
      return true;
    }
    const bool movesOn = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
    // A touch that has changed in this frame takes no second change, except that moves merge. When
    // Began and Ended arrive together, this frame shows Began and the next shows Ended.
    if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
    if (report.phase == TouchPhase::Began) {
      // The host has lost the end of this finger's last touch.
      touch->phase = TouchPhase::Cancelled;
      // The report stays queued. The next frame removes the cancelled touch, and this Began then
      // starts a new one.
      return false;
    }
    if (report.phase == TouchPhase::Moved && report.position == touch->position) return true;
    touch->phase = report.phase;
    // Merged moves add up: x going from 10 to 15 and then to 12 gives a delta of 2.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    return true;
  }

  PointerRouter m_router;
};

InputSystem& System() { return World::Service<InputSystem>(); }

}  // namespace

void ReportTouch(int finger, TouchPhase phase, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const Screen& screen = Screen::Current();
  const Vec2 view(screen.viewWidth, screen.viewHeight);
  // Scales view pixels to screen pixels, after y has been flipped. With a view 500 high and a
  // screen 1000 high, y = 100 becomes 400 and then 800.
  const Vec2 stretch = Vec2(screen.Width(), screen.Height()) / view;
  System().reports.emplace_back(Touch{finger, phase, Vec2(x, view.y - y) * stretch});
}

void ReportText(std::string typed) { System().reports.emplace_back(std::move(typed)); }

void ReportKey(Key key) { System().reports.emplace_back(key); }

bool WasPressed(Key key) { return std::ranges::find(System().pressed, key) != System().pressed.end(); }

std::span<const Touch> Touches() { return System().touches; }

Event<const std::string&>& Typed() { return System().typed; }

}  // namespace Velmor::Input
