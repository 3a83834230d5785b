// A world with a user's fingers, which report as the host does. Points are screen pixels from the bottom left.
#pragma once

#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace Velmor {

class Fingers {
public:
  static constexpr float FRAME = 1.0f / 60;

  explicit Fingers(World& world) : m_world(world) {}

  static void Report(TouchPhase phase, Vec2 point, int finger = 0) {
    Input::ReportTouch(finger, phase, point.x, static_cast<float>(Screen::Current().viewHeight) - point.y);
  }

  void Down(Vec2 point, int finger = 0) { Do(TouchPhase::Began, point, finger); }
  void Move(Vec2 point, int finger = 0) { Do(TouchPhase::Moved, point, finger); }
  void Up(Vec2 point, int finger = 0) { Do(TouchPhase::Ended, point, finger); }
  void Cancel(Vec2 point, int finger = 0) { Do(TouchPhase::Cancelled, point, finger); }

  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }

  /// Leaves the finger down.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  void Swipe(Vec2 from, Vec2 to, int frames = 10) {
    Pull(from, to, frames);
    Up(to);
  }

  /// A turn of a wheel, in lines; y is positive away from the user.
  void Scroll(Vec2 point, Vec2 delta) {
    Input::ReportScroll(point.x, static_cast<float>(Screen::Current().viewHeight) - point.y, delta.x, delta.y);
    m_world.Frame(FRAME);
  }

  void Type(std::string text) {
    Input::ReportText(std::move(text));
    m_world.Frame(FRAME);
  }

  void Wait(float seconds) {
    for (int i = RoundToInt(seconds / FRAME); i > 0; --i) m_world.Frame(FRAME);
  }

private:
  void Do(TouchPhase phase, Vec2 point, int finger) {
    Report(phase, point, finger);
    m_world.Frame(FRAME);
  }

  World& m_world;
};

}  // namespace Velmor
