// A frame of a crowd: every animator samples and writes its pose, and every joint's world matrix is
// worked out, as drawing would need it. Each row is one shape of clip on one skeleton, so that the table shows
// what a clip's shape costs: tracks that share their key times or not, translations and scales beside
// the rotations, sparse keys on a deep skeleton, and a motion of the sample content.
#include <benchmark/benchmark.h>

#include <limits>
#include <map>

#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/motion/clips.h"
#include "standin/art/repertoire/repertoire.h"

namespace Velmor {
namespace {

constexpr int AVATARS = 120;

/// Joints by their paths below the animator's node, parents first, and how deep each lies.
struct Rig {
  std::vector<std::string> paths;
  std::vector<int> depths;

  void Add(const std::string& name, int parent) {
    paths.push_back(parent < 0 ? name : paths[parent] + "/" + name);
    depths.push_back(parent < 0 ? 0 : depths[parent] + 1);
  }
  int Last() const { return static_cast<int>(paths.size()) - 1; }
};

/// Ten limbs of six joints.
Rig Chains() {
  Rig rig;
  for (int limb = 0; limb < 10; ++limb) {
    for (int joint = 0; joint < 6; ++joint) rig.Add("joint" + std::to_string(limb), joint == 0 ? -1 : rig.Last());
  }
  return rig;
}

/// 60 joints, 12 deep: a spine with a head, two arms with five fingers of three, and two legs.
Rig Humanoid() {
  Rig rig;
  rig.Add("root", -1);
  rig.Add("hips", 0);
  const int hips = rig.Last();
  int spine = hips;
  for (const char* name : {"spine1", "spine2", "spine3"}) rig.Add(name, spine), spine = rig.Last();
  rig.Add("neck", spine);
  rig.Add("head", rig.Last());
  const int head = rig.Last();
  for (const char* name : {"jaw", "eyeL", "eyeR"}) rig.Add(name, head);
  for (const std::string side : {"L", "R"}) {
    rig.Add("clavicle" + side, spine);
    rig.Add("upper" + side, rig.Last());
    const int upper = rig.Last();
    rig.Add("upperTwist" + side, upper);
    rig.Add("fore" + side, upper);
    const int fore = rig.Last();
    rig.Add("foreTwist" + side, fore);
    rig.Add("hand" + side, fore);
    const int hand = rig.Last();
    for (int finger = 0; finger < 5; ++finger) {
      int at = hand;
      for (int bone = 1; bone <= 3; ++bone) {
        rig.Add("finger" + side + std::to_string(finger) + "_" + std::to_string(bone), at);
        at = rig.Last();
      }
    }
  }
  for (const std::string side : {"L", "R"}) {
    int at = hips;
    for (const char* name : {"thigh", "calf", "foot", "toe"}) rig.Add(name + side, at), at = rig.Last();
  }
  return rig;
}

/// The shape of a clip of swaying joints.
struct Sway {
  int keys = 61;
  float seconds = 2;
  /// Each track's inner keys later by its index times 10 us, so that no two tracks share key times.
  bool ownTimes = false;
  /// A translation and a scale track of one key on every joint, as exporters write them.
  bool restTracks = false;
};

/// Every joint turns about x, as deep joints later than those above them.
std::shared_ptr<AnimationClip> MakeClip(const Rig& rig, const Sway& sway, float degrees) {
  std::vector<Track> tracks;
  for (size_t joint = 0; joint < rig.paths.size(); ++joint) {
    Track& track = tracks.emplace_back(Track{.path = rig.paths[joint], .property = TrackProperty::Rotation});
    for (int key = 0; key < sway.keys; ++key) {
      const Quat turn = FromEuler(degrees * std::sin(0.2f * static_cast<float>(key + rig.depths[joint])), 0, 0);
      const bool inner = key > 0 && key < sway.keys - 1;
      const float shift = sway.ownTimes && inner ? 1e-5f * static_cast<float>(joint) : 0;
      track.times.push_back(sway.seconds * static_cast<float>(key) / static_cast<float>(sway.keys - 1) + shift);
      track.values.insert(track.values.end(), {turn.x, turn.y, turn.z, turn.w});
    }
    if (!sway.restTracks) continue;
    tracks.push_back(
        {.path = rig.paths[joint], .property = TrackProperty::Position, .times = {0}, .values = {0, 0, 0}});
    tracks.push_back({.path = rig.paths[joint], .property = TrackProperty::Scale, .times = {0}, .values = {1, 1, 1}});
  }
  return std::make_shared<AnimationClip>("sway", tracks);
}

/// Gives the nanoseconds that a joint takes, with 120 avatars each playing the blend of the two clips.
double MeasureJoints(benchmark::State& state, const Rig& rig, std::shared_ptr<AnimationClip> walk,
                     std::shared_ptr<AnimationClip> run, float blend) {
  World world;
  const AnimationState move{
      .name = "Move", .loop = true, .blendParameter = "Speed", .blend = {{"walk", 0}, {"run", 1}}};
  const auto controller = std::make_shared<AnimationController>(
      "Crowd", std::vector{AnimationLayer{.states = {move}}},
      AnimationController::Clips{{"walk", std::move(walk)}, {"run", std::move(run)}});
  std::vector<Ref<Node>> joints;
  for (int avatar = 0; avatar < AVATARS; ++avatar) {
    const Ref<Node> root = Node::Create("Avatar");
    std::map<std::string, Ref<Node>, std::less<>> byPath;
    for (const std::string& path : rig.paths) {
      const size_t slash = path.rfind('/');
      const Ref<Node> parent = slash == std::string::npos ? root : byPath.at(path.substr(0, slash));
      joints.push_back(byPath[path] = parent->AddChild(path.substr(slash + 1)));
    }
    const Ref<Animator> animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetFloat("Speed", blend);
    animator->Play("Move", static_cast<float>(avatar) / AVATARS);
  }

  // A frame samples and writes every pose and works out every joint's world matrix, which is the work of the runtime
  // that the aims come from. It asks no joint for its matrix, as that runtime's frame does not: drawing does, and it is
  // left out here. Afterwards each matrix is held against one worked out from the joints' placements alone.
  const double frame = Bench::MedianSeconds(state, [&] { world.Frame(1.0f / 60); });
  for (const Ref<Node>& joint : joints) {
    Mat4 expected(1);
    for (const Node* node = joint.Get(); node; node = node->Parent().Get()) expected = node->LocalMatrix() * expected;
    for (int column = 0; column < 4; ++column) {
      if (glm::distance(joint->WorldMatrix()[column], expected[column]) > 1e-4f) {
        state.SkipWithError("a world matrix is not its placements'");
        return std::numeric_limits<double>::infinity();
      }
    }
  }
  return state.counters["ns a joint"] = frame * 1e9 / static_cast<double>(joints.size());
}

double MeasureSway(benchmark::State& state, const Rig& rig, const Sway& sway, float blend = 0) {
  return MeasureJoints(state, rig, MakeClip(rig, sway, 20), MakeClip(rig, sway, 40), blend);
}

// The aims are what the fastest runtime of joints that we know of takes for the same work, its sampling and its
// world matrices, on one core of the machine of the table: 23 ns a joint on the ten limbs with 61 keys, whatever
// their times and tracks, and 14 ns on the humanoid with 5 keys a second. The benchmark's own clip aims at three
// quarters of it.

void AddRow(std::string_view work, double aim, double nanoseconds) {
  Bench::AddRow(work, Format("{0:0} ns a joint here", aim), Format("{0:0.0} ns", nanoseconds), nanoseconds <= aim);
}

void OneClip(benchmark::State& state) {
  AddRow("sampling a clip and computing world matrices: ten limbs of six, rotations of 61 keys over 2 s", 17,
         MeasureSway(state, Chains(), {}));
}
BENCHMARK(OneClip)->Apply(Bench::Rounds<5000>);

void OwnKeyTimes(benchmark::State& state) {
  AddRow("the same, no two tracks sharing their key times", 23, MeasureSway(state, Chains(), {.ownTimes = true}));
}
BENCHMARK(OwnKeyTimes)->Apply(Bench::Rounds<5000>);

void RestTracks(benchmark::State& state) {
  AddRow("the same, with a translation and a scale track of one key on every joint", 23,
         MeasureSway(state, Chains(), {.restTracks = true}));
}
BENCHMARK(RestTracks)->Apply(Bench::Rounds<5000>);

void SparseHumanoid(benchmark::State& state) {
  AddRow("a humanoid of 60 joints, 12 deep, with rotations of 5 keys a second", 14,
         MeasureSway(state, Humanoid(), {.keys = 5, .seconds = 1}));
}
BENCHMARK(SparseHumanoid)->Apply(Bench::Rounds<5000>);

/// The avatar's walk and run of the sample content, on its skeleton: a rotation track on every bone and a translation
/// on two, each of whose keys at 30 a second are left out where it holds still.
void SampleWalk(benchmark::State& state) {
  using namespace Standin::Art;
  const Standin::Art::Skeleton& skeleton = AvatarSkeleton();
  Rig rig;
  for (const Bone& bone : skeleton.bones) {
    rig.paths.push_back(skeleton.PathOf(bone.name));
    rig.depths.push_back(static_cast<int>(std::ranges::count(rig.paths.back(), '/')));
  }
  const auto clip = [](const char* design) {
    const ClipData data = BodyClip(design, MakeMotion(design, Gender::Female));
    return std::make_shared<AnimationClip>(data.name, data.tracks);
  };
  const double nanoseconds = MeasureJoints(state, rig, clip("walk"), clip("run"), 0);
  AddRow(Format("the sample content's walk on its avatar's {0} bones", rig.paths.size()), 23, nanoseconds);
}
BENCHMARK(SampleWalk)->Apply(Bench::Rounds<5000>);

void TwoClipsBlended(benchmark::State& state) { MeasureSway(state, Chains(), {}, 0.3f); }
BENCHMARK(TwoClipsBlended)->Apply(Bench::Rounds<5000>);

}  // namespace
}  // namespace Velmor
