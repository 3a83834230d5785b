#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Velmor {

namespace {

// The uniform Catmull-Rom curve from b to c, with a and d as the neighbours.
Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f *
         (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

/// A covered scene's tweens hold where they are, as its routines and animators do, and go on when it is shown: what
/// follows them there, such as its camera, stands still meanwhile.
bool IsHeld(const Ref<Object>& target) {
  const Object* object = target.Get();
  if (const auto* component = dynamic_cast<const Component*>(object)) return component->GetNode().IsCovered();
  const auto* node = dynamic_cast<const Node*>(object);
  return node && node->IsCovered();
}

}  // namespace

struct Tween::State {
  struct Step {
    double start;
    std::shared_ptr<State> tween;
  };

  // A path's, worked out in its first step. Its lists keep their memory for the paths that the state plays next.
  struct Walk {
    std::vector<Vec3> given;
    std::vector<Vec3> points;      // The start first; on a curve, its pieces too.
    std::vector<float> reachedAt;  // The distance along the path at each point.
    std::vector<int> waypoints;    // Which of the points are the start and the given ones.
    PathShape shape = PathShape::Straight;
    WaypointCallback onWaypoint;
    int reached = -1;

    void Begin(std::span<const Vec3> path, PathShape pathShape, WaypointCallback listener) {
      given.assign(path.begin(), path.end());
      shape = pathShape;
      onWaypoint = std::move(listener);
    }

    void Clear() {
      given.clear();
      points.clear();
      reachedAt.clear();
      waypoints.clear();
      onWaypoint = nullptr;
      reached = -1;
    }

    void SetOut(const Vec3& start) {
      const auto at = [&](size_t i) -> const Vec3& { return i == 0 ? start : given[i - 1]; };
      const size_t count = given.size() + 1;
      for (size_t i = 0; i < count; ++i) {
        if (shape == PathShape::CatmullRom && i > 0) {
          // The ends are their own neighbours, so the curve starts and stops along its first and last pieces.
          const Vec3& before = at(i > 1 ? i - 2 : 0);
          const Vec3& after = at(std::min(i + 1, count - 1));
          for (int step = 1; step < CURVE_RESOLUTION; ++step)
            points.push_back(CatmullRom(before, at(i - 1), at(i), after, static_cast<float>(step) / CURVE_RESOLUTION));
        }
        waypoints.push_back(static_cast<int>(points.size()));
        points.push_back(at(i));
      }
      float length = 0;
      for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += glm::distance(points[i - 1], points[i]);
        reachedAt.push_back(length);
      }
    }

    void PlayTo(const Ref<Node>& node, float t) {
      if (reached < 0) SetOut(node->Position());
      const float along = t * reachedAt.back();
      const int last = static_cast<int>(points.size()) - 1;
      int segment = 0;
      while (segment < last - 1 && reachedAt[segment + 1] <= along) ++segment;
      const float from = reachedAt[segment];
      const float span = last > 0 ? reachedAt[segment + 1] - from : 0;
      const Vec3 position = last == 0 || span <= 0 || t >= 1
                                ? points[t >= 1 ? last : segment]
                                : Lerp(points[segment], points[segment + 1], (along - from) / span);
      node->SetPosition(position);
      // Announced after the move, so that a listener sees the node where it is.
      const int count = static_cast<int>(waypoints.size());
      while (reached < count - 1 && (reached < 0 || reachedAt[waypoints[reached + 1]] <= along || t >= 1)) {
        ++reached;
        if (onWaypoint && node) onWaypoint(reached);
      }
    }
  };

  Ref<Object> target;  // Cleared to kill.
  ProgressCallback apply;
  Walk walk;
  std::vector<Step> steps;
  double duration = 0;  // Of one loop.
  double delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  Callback onUpdate;
  Callback onComplete;
  /// Counts the tweens that this state has played, so that a handle of an earlier one names nothing.
  uint64_t generation = 0;

  double elapsed = 0;
  double loopsDone = 0;
  bool complete = false;
  bool inSequence = false;

  bool IsPlaying() const { return target && !complete; }

  double Length() const {
    return loops == FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }

  void AddStep(double start, const Tween& step) {
    const auto tween = step.Lock();
    if (!tween) return;
    tween->inSequence = true;
    duration = std::max(duration, start + tween->Length());
    steps.push_back({start, tween});
  }

  /// Shows the tween as it is `time` after it was made. Any callback may kill it.
  void PlayTo(double time) {
    constexpr double SLACK = 1e-5;  // Summed frames fall just short of a round duration.
    if (!IsPlaying() || time < delay - SLACK) return;
    const bool ended = time >= Length() - SLACK;
    const double played = std::max(time - delay, 0.0);
    const double loopIndex = ended ? loops - 1 : duration > 0 ? std::floor(played / duration) : 0;
    const double inLoop = ended ? duration : played - (loopIndex > 0 ? loopIndex * duration : 0);

    if (apply) {
      const float t = duration > 0 ? static_cast<float>(inLoop / duration) : 1;
      const bool backwards = loop == Loop::Reverse && std::fmod(loopIndex, 2) == 1;
      apply(Velmor::Eased(ease, backwards ? 1 - t : t));
    }
    if (loopIndex > std::exchange(loopsDone, loopIndex)) {
      PlayStepsTo(duration);
      RewindSteps();
    }
    PlayStepsTo(inLoop);
    if (target) Invoke(onUpdate);
    complete = ended;
    if (target && ended) Invoke(onComplete);
  }

  /// Through the callback moved out, as it may replace or clear itself; it comes back unless it did.
  static void Invoke(Callback& callback) {
    if (!callback) return;
    Callback called = std::exchange(callback, nullptr);
    called();
    if (!callback) callback = std::move(called);
  }

  /// Made ready for another tween: what the callbacks hold is let go, and the lists keep their memory.
  void Clear() {
    target = nullptr;
    apply = nullptr;
    walk.Clear();
    steps.clear();
    duration = delay = 0;
    loops = 1;
    loop = Loop::Restart;
    ease = Ease::OutQuad;
    onUpdate = nullptr;
    onComplete = nullptr;
    ++generation;
    elapsed = loopsDone = 0;
    complete = inSequence = false;
  }

  void PlayStepsTo(double time) {
    for (size_t i = 0; i < steps.size() && target; ++i) steps[i].tween->PlayTo(time - steps[i].start);
  }

  void RewindSteps() {
    for (const Step& step : steps) {
      step.tween->complete = false;
      step.tween->loopsDone = 0;
      step.tween->RewindSteps();
    }
  }

  void KillAll(const Ref<Object>& doomed) {
    if (target == doomed) target = nullptr;
    for (const Step& step : steps) step.tween->KillAll(doomed);
  }
};

class Tween::Player {
public:
  Player() {
    World::On(Phase::Tweens).Add([this] { Advance(); });
  }

  std::shared_ptr<State> Start(Ref<Object> target, float seconds, ProgressCallback apply) {
    std::shared_ptr<State> state;
    if (m_kept.empty()) {
      state = std::make_shared<State>();
    } else {
      state = std::move(m_kept.back());
      m_kept.pop_back();
    }
    state->target = std::move(target);
    state->apply = std::move(apply);
    state->duration = std::max(seconds, 0.0f);
    return tweens.emplace_back(std::move(state));
  }

  std::vector<std::shared_ptr<State>> tweens;

private:
  void Advance() {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      State& tween = *tweens[i];
      if (tween.inSequence || IsHeld(tween.target)) continue;
      tween.elapsed += Time::Delta();
      if (!Contain([&] { tween.PlayTo(tween.elapsed); })) tween.target = nullptr;
    }
    size_t playing = 0;
    for (std::shared_ptr<State>& tween : tweens) {
      if (tween->inSequence || !tween->IsPlaying()) {
        m_ended.push_back(std::move(tween));
      } else {
        tweens[playing++] = std::move(tween);
      }
    }
    tweens.resize(playing);
    // What the ended tweens' callbacks held may start others as it goes.
    for (std::shared_ptr<State>& tween : m_ended) Keep(std::move(tween));
    m_ended.clear();
  }

  /// A step of a sequence stays with the sequence until that ends.
  void Keep(std::shared_ptr<State> state) {
    if (state.use_count() != 1) return;
    for (State::Step& step : state->steps) Keep(std::move(step.tween));
    state->Clear();
    m_kept.push_back(std::move(state));
  }

  std::vector<std::shared_ptr<State>> m_ended;
  std::vector<std::shared_ptr<State>> m_kept;
};

Tween::Tween(const std::shared_ptr<State>& state) : m_state(state), m_generation(state->generation) {}

std::shared_ptr<Tween::State> Tween::Lock() const {
  auto state = m_state.lock();
  return state && state->generation == m_generation ? state : nullptr;
}

Tween Tween::Progress(Ref<Object> target, float seconds, ProgressCallback apply) {
  return Tween(World::Service<Player>().Start(std::move(target), seconds, std::move(apply)));
}

template <class T, class Getter>
Tween Tween::OfNode(Ref<Node> node, Getter get, void (Node::*set)(const T&), T to, float seconds) {
  return Progress(node, seconds, [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = std::invoke(get, *node);
    std::invoke(set, *node, Mix(*from, to, t));
  });
}

Tween Tween::Move(Ref<Node> node, const Vec3& position, float seconds) {
  return OfNode(std::move(node), &Node::Position, &Node::SetPosition, position, seconds);
}

Tween Tween::Rotate(Ref<Node> node, const Quat& rotation, float seconds) {
  return OfNode(std::move(node), &Node::Rotation, &Node::SetRotation, rotation, seconds);
}

Tween Tween::Scale(Ref<Node> node, const Vec3& scale, float seconds) {
  return OfNode(std::move(node), &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Tween::Path(Ref<Node> node, std::span<const Vec3> points, float seconds, WaypointCallback onWaypoint,
                  PathShape shape) {
  const Tween tween = Progress(node, seconds, nullptr);
  State& state = *tween.Lock();
  state.walk.Begin(points, shape, std::move(onWaypoint));
  state.apply = [node = std::move(node), &walk = state.walk](float t) { walk.PlayTo(node, t); };
  return tween;
}

Tween Tween::Edit(const std::function<void(State&)>& edit) const {
  if (const auto state = Lock()) edit(*state);
  return *this;
}

Tween Tween::Sequence(Ref<Object> target) { return Progress(std::move(target), 0, nullptr); }

Tween Tween::Then(const Tween& step) const {
  return Edit([&](State& state) { state.AddStep(state.duration, step); });
}

Tween Tween::With(const Tween& step) const {
  return Edit([&](State& state) { state.AddStep(state.steps.empty() ? 0 : state.steps.back().start, step); });
}

Tween Tween::Wait(float seconds) const {
  return Edit([&](State& state) { Then(Progress(state.target, seconds, nullptr)); });
}

Tween Tween::Call(Callback action) const {
  return Edit([&](State& state) { Then(Sequence(state.target).OnComplete(std::move(action))); });
}

Tween Tween::Eased(Ease ease) const {
  return Edit([&](State& state) { state.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
  return Edit([&](State& state) { state.delay = seconds; });
}

Tween Tween::Looped(int count, Loop loop) const {
  return Edit([&](State& state) {
    state.loops = count < 0 ? FOREVER : std::max(count, 1);
    state.loop = loop;
  });
}

Tween Tween::OnUpdate(Callback callback) const {
  return Edit([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return Edit([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
  const auto state = Lock();
  return state && state->IsPlaying();
}

void Tween::Kill() const {
  Edit([](State& state) { state.target = nullptr; });
}

void Tween::KillAll(const Ref<Object>& target) {
  for (const auto& tween : World::Service<Player>().tweens) tween->KillAll(target);
}

}  // namespace Velmor
