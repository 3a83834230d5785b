// Poses in time. Most motions are a few key poses:
//
//   Once({{0, rest}, {0.3f, crouch}, {0.6f, leap}, {1, rest}})
//
// Between its keys a motion flows on without stopping, and it eases where it turns back or holds. What makes it look
// alive comes by itself: hands travel in arcs, a foot that changes place takes a step, the head and the hands trail a
// little behind the trunk, the chest breathes and the eyes blink.

#pragma once

#include <functional>

#include "standin/art/motion/pose.h"

namespace Standin::Art {

struct Motion {
  float seconds = 1;
  std::function<Pose(float time)> at;

  Motion Mirrored() const;
  // Lays something over it, such as a tapping foot. `edit` gets the pose and the time.
  Motion With(std::function<void(Pose&, float time)> edit) const;
};

struct Key {
  float time;
  Pose pose;
};

// The first key is at time 0.
Motion Once(std::vector<Key> keys);
// Comes back to its first key at `seconds`.
Motion Loop(float seconds, std::vector<Key> keys);

// Winds up, swings a little past `pose`, and settles there for the last fifth of its time, when pictures are taken.
Motion Strike(const Pose& from, const Pose& windUp, const Pose& pose);

// From -1 to 1 and back, starting at 0.
inline float Swing(float time, float period) { return std::sin(TURN * time / period); }

// 1 from `from` to `to`, and 0 before and after, with soft edges.
inline float During(float from, float to, float time) {
  return Ramp(from - 0.15f, from + 0.1f, time) * Ramp(to + 0.15f, to - 0.1f, time);
}

}  // namespace Standin::Art
