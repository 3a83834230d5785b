// Fingers and typing. The host's reports wait in a queue, and take effect at the start of a frame in the order in
// which they came. A finger changes phase at most once a frame, so whoever reads the touches every frame sees each
// beginning and each end, however quick the tap. Main thread only.
#pragma once

#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Velmor {

/// The first four are numbered as the host numbers them.
enum class TouchPhase { Began, Moved, Ended, Cancelled, Stationary };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  /// In pixels from the screen's bottom left.
  Vec2 position{0};
  /// The movement since the last frame.
  Vec2 delta{0};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The keys of a keyboard that the module listens to, where there is one.
enum class Key { Space };

namespace Input {

/// `x` and `y` are pixels from the top left of the host's view. A report that makes no sense (of a
/// finger that is not down, or of a position that is no number) is dropped.
void ReportTouch(int finger, TouchPhase phase, float x, float y);
/// UTF-8, for the focused text field: "\b" deletes and "\n" submits.
void ReportText(std::string typed);

/// A press of a key, which counts in the next frame.
void ReportKey(Key key);
/// Whether the key was pressed for this frame.
bool WasPressed(Key key);

/// This frame's touches, the oldest finger first. One that ended in this frame is still among them.
std::span<const Touch> Touches();

/// Raised for each reported text when its turn comes.
Event<const std::string&>& Typed();

}  // namespace Input
}  // namespace Velmor
