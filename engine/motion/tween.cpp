#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Velmor {

struct Tween::State {
  struct Step {
    double start;
    std::shared_ptr<State> tween;
  };

  Ref<Object> target;  // Cleared to kill.
  std::function<void(float)> apply;
  std::vector<Step> steps;
  double duration = 0;  // Of one loop.
  double delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  double elapsed = 0;
  double loopsDone = 0;
  bool complete = false;
  bool inSequence = false;

  bool IsPlaying() const { return target && !complete; }

  double Length() const {
    return loops == FOREVER ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }

  void AddStep(double start, const Tween& step) {
    const auto tween = step.m_state.lock();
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
    if (target) CallIfSet(onUpdate);
    complete = ended;
    if (target && ended) CallIfSet(onComplete);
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

  std::vector<std::shared_ptr<State>> tweens;

private:
  void Advance() {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      State& tween = *tweens[i];
      if (tween.inSequence) continue;
      tween.elapsed += Time::Delta();
      if (!Contain([&] { tween.PlayTo(tween.elapsed); })) tween.target = nullptr;
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsPlaying(); });
  }
};

Tween Tween::Progress(Ref<Object> target, float seconds, std::function<void(float)> apply) {
  State state{.target = std::move(target), .apply = std::move(apply), .duration = std::max(seconds, 0.0f)};
  return Tween(World::Service<Player>().tweens.emplace_back(std::make_shared<State>(std::move(state))));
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

namespace {

// The uniform Catmull-Rom curve from b to c, with a and d as the neighbours.
Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f *
         (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

}  // namespace

Tween Tween::Path(Ref<Node> node, std::vector<Vec3> points, float seconds, std::function<void(int)> onWaypoint,
                  PathShape shape) {
  struct Walk {
    std::vector<Vec3> points;      // The start first, once known; on a curve, its pieces too.
    std::vector<float> reachedAt;  // The distance along the path at each point.
    std::vector<int> waypoints;    // Which of the points are the start and the given ones.
    int reached = -1;

    void SetOut(const Vec3& start, PathShape shape) {
      points.insert(points.begin(), start);
      std::vector<Vec3> path;
      for (size_t i = 0; i < points.size(); ++i) {
        if (shape == PathShape::CatmullRom && i > 0) {
          // The ends are their own neighbours, so the curve starts and stops along its first and last pieces.
          const Vec3& before = points[i > 1 ? i - 2 : 0];
          const Vec3& after = points[std::min(i + 1, points.size() - 1)];
          for (int step = 1; step < CURVE_RESOLUTION; ++step)
            path.push_back(
                CatmullRom(before, points[i - 1], points[i], after, static_cast<float>(step) / CURVE_RESOLUTION));
        }
        waypoints.push_back(static_cast<int>(path.size()));
        path.push_back(points[i]);
      }
      points = std::move(path);
      float length = 0;
      for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += glm::distance(points[i - 1], points[i]);
        reachedAt.push_back(length);
      }
    }
  };
  auto walk = std::make_shared<Walk>();
  walk->points = std::move(points);
  return Progress(node, seconds, [=](float t) {
    if (walk->reached < 0) walk->SetOut(node->Position(), shape);
    const float along = t * walk->reachedAt.back();
    const int last = static_cast<int>(walk->points.size()) - 1;
    int segment = 0;
    while (segment < last - 1 && walk->reachedAt[segment + 1] <= along) ++segment;
    const float from = walk->reachedAt[segment];
    const float span = last > 0 ? walk->reachedAt[segment + 1] - from : 0;
    const Vec3 position = last == 0 || span <= 0 || t >= 1
                              ? walk->points[t >= 1 ? last : segment]
                              : Lerp(walk->points[segment], walk->points[segment + 1], (along - from) / span);
    node->SetPosition(position);
    // Announced after the move, so that a listener sees the node where it is.
    const int waypoints = static_cast<int>(walk->waypoints.size());
    while (walk->reached < waypoints - 1 &&
           (walk->reached < 0 || walk->reachedAt[walk->waypoints[walk->reached + 1]] <= along || t >= 1)) {
      ++walk->reached;
      if (onWaypoint && node) onWaypoint(walk->reached);
    }
  });
}

Tween Tween::Edit(const std::function<void(State&)>& edit) const {
  if (const auto state = m_state.lock()) edit(*state);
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

Tween Tween::Call(std::function<void()> action) const {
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

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Edit([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
  const auto state = m_state.lock();
  return state && state->IsPlaying();
}

void Tween::Kill() const {
  Edit([](State& state) { state.target = nullptr; });
}

void Tween::KillAll(const Ref<Object>& target) {
  for (const auto& tween : World::Service<Player>().tweens) tween->KillAll(target);
}

}  // namespace Velmor
