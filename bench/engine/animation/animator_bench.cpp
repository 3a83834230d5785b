// A frame of a crowd: every animator samples and writes its pose, and every joint's world matrix is
// worked out, as drawing would.
#include <benchmark/benchmark.h>

#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/world.h"

namespace Velmor {
namespace {

constexpr int AVATARS = 120;
constexpr int LIMBS = 10;
constexpr int JOINTS_PER_LIMB = 6;
constexpr int KEYS = 61;

std::string JointName(int limb) { return "joint" + std::to_string(limb); }

/// Two seconds, baked at 30 keys a second.
std::shared_ptr<AnimationClip> MakeClip(float degrees) {
  std::vector<Track> tracks;
  for (int limb = 0; limb < LIMBS; ++limb) {
    std::string path = JointName(limb);
    for (int joint = 0; joint < JOINTS_PER_LIMB; ++joint, path += "/" + JointName(limb)) {
      Track& track = tracks.emplace_back(Track{.path = path, .property = TrackProperty::Rotation});
      for (int key = 0; key < KEYS; ++key) {
        const Quat turn = FromEuler(degrees * std::sin(0.2f * static_cast<float>(key + joint)), 0, 0);
        track.times.push_back(static_cast<float>(key) / 30);
        track.values.insert(track.values.end(), {turn.x, turn.y, turn.z, turn.w});
      }
    }
  }
  return std::make_shared<AnimationClip>("sway", tracks);
}

/// Gives the nanoseconds that a joint takes.
double MeasureJoints(benchmark::State& state, float blend) {
  World world;
  const AnimationState move{
      .name = "Move", .loop = true, .blendParameter = "Speed", .blend = {{"walk", 0}, {"run", 1}}};
  const auto controller =
      std::make_shared<AnimationController>("Crowd", std::vector{AnimationLayer{.states = {move}}},
                                            AnimationController::Clips{{"walk", MakeClip(20)}, {"run", MakeClip(40)}});
  std::vector<Ref<Node>> joints;
  for (int avatar = 0; avatar < AVATARS; ++avatar) {
    const Ref<Node> root = Node::Create("Avatar");
    for (int limb = 0; limb < LIMBS; ++limb) {
      for (int joint = 0; joint < JOINTS_PER_LIMB; ++joint) {
        joints.push_back((joint == 0 ? root : joints.back())->AddChild(JointName(limb)));
      }
    }
    const Ref<Animator> animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetFloat("Speed", blend);
    animator->Play("Move", static_cast<float>(avatar) / AVATARS);
  }

  const double frame = Bench::MedianSeconds(state, [&] {
    world.Frame(1.0f / 60);
    for (const Ref<Node>& joint : joints) benchmark::DoNotOptimize(joint->WorldMatrix());
  });
  return state.counters["ns a joint"] = frame * 1e9 / static_cast<double>(joints.size());
}

/// The aim is 25 ns a joint on one core of a 2 GHz first-generation Zen machine, on this work. There the engine took
/// 41 ns before its skeletons, and 28 ns on the machine of the table; so here it is 25 * 28 / 41.
constexpr double AIM_NANOSECONDS = 17;

void OneClip(benchmark::State& state) {
  const double nanoseconds = MeasureJoints(state, 0);
  Bench::AddRow("sampling a clip and computing world matrices",
                "25 ns a joint on a 2 GHz first-generation Zen core, which is 17 ns here",
                Format("{0:0.0} ns", nanoseconds), nanoseconds <= AIM_NANOSECONDS);
}
BENCHMARK(OneClip)->Apply(Bench::Rounds<5000>);

void TwoClipsBlended(benchmark::State& state) { MeasureJoints(state, 0.3f); }
BENCHMARK(TwoClipsBlended)->Apply(Bench::Rounds<5000>);

}  // namespace
}  // namespace Velmor
