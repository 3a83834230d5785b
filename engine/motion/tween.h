// Values that change over scaled time:
//
//   Tween::Scale(badge, Vec3(1.2f), 0.3f).Eased(Ease::InOutCubic).OnComplete([this] { Hide(); });
//
// A tween plays from the moment it is made, and the engine owns it; a Tween is only a handle. It has a target and
// dies silently with it, so its callbacks may capture that target. Guard anything else they capture. While the target's
// scene is covered the tween holds where it is, and it goes on when the scene is shown.
//
// The engine keeps the state of a tween that has ended for the next one, with the memory of its path and steps, and
// keeps small callbacks in place: a tween made again and again asks for no memory once the first has ended.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/in_place_function.h"
#include "engine/core/node.h"
#include "engine/motion/easing.h"

namespace Velmor {

class Tween {
public:
  enum class Loop { Restart, Reverse };
  /// How a path runs between its points: straight, or along a Catmull-Rom curve through them, drawn with
  /// `CURVE_RESOLUTION` straight pieces between each two points.
  enum class PathShape { Straight, CatmullRom };
  static constexpr int CURVE_RESOLUTION = 10;
  static constexpr int FOREVER = -1;

  using Callback = InPlaceFunction<void()>;
  using ProgressCallback = InPlaceFunction<void(float)>;
  using WaypointCallback = InPlaceFunction<void(int)>;

  /// Names no tween.
  Tween() = default;

  /// Calls `apply` each frame with the eased progress, last of all with 1.
  static Tween Progress(Ref<Object> target, float seconds, ProgressCallback apply);

  template <class T, class Apply>
  static Tween Value(Ref<Object> target, T from, T to, float seconds, Apply apply) {
    return Progress(std::move(target), seconds, [=](float t) { apply(Mix(from, to, t)); });
  }

  /// These set out from wherever the node is when their delay has passed.
  static Tween Move(Ref<Node> node, const Vec3& position, float seconds);
  static Tween Rotate(Ref<Node> node, const Quat& rotation, float seconds);
  static Tween Scale(Ref<Node> node, const Vec3& scale, float seconds);
  /// Through the points from where the node is, at an even speed. `onWaypoint` hears 0 as the node sets out, and
  /// i + 1 as it reaches points[i], each once, in order, also when a frame passes several. The points are copied.
  static Tween Path(Ref<Node> node, std::span<const Vec3> points, float seconds, WaypointCallback onWaypoint = nullptr,
                    PathShape shape = PathShape::Straight);

  /// An empty sequence, to be filled at once by the four calls below. Its steps play once in each of its loops.
  static Tween Sequence(Ref<Object> target);
  Tween Then(const Tween& step) const;
  /// Begins together with the step added last.
  Tween With(const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween Call(Callback action) const;

  /// OutQuad unless set; a sequence has no easing of its own.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  /// Plays `count` times in all. A sequence always restarts.
  Tween Looped(int count, Loop loop = Loop::Restart) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  bool IsPlaying() const;

  /// Leaves the value where it is, and does not complete.
  void Kill() const;
  static void KillAll(const Ref<Object>& target);

private:
  struct State;
  class Player;

  explicit Tween(const std::shared_ptr<State>& state);
  /// The state while it plays this tween, and not once it has been kept for another.
  std::shared_ptr<State> Lock() const;

  template <class T>
  static T Mix(const T& from, const T& to, float t) {
    return t == 1 ? to : LerpUnclamped(from, to, t);
  }
  static Quat Mix(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

  template <class T, class Getter>
  static Tween OfNode(Ref<Node> node, Getter get, void (Node::*set)(const T&), T to, float seconds);
  Tween Edit(const std::function<void(State&)>& edit) const;

  std::weak_ptr<State> m_state;
  uint64_t m_generation = 0;
};

}  // namespace Velmor
