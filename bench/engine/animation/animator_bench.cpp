// A frame of a crowd: every animator samples and writes its pose, and every joint's world matrix is worked out, as
// drawing would need it. Each animator is shaped as the app's avatars are: a layer of the body, whose state blends its
// clips by speed, and a layer of the face that plays an expression of blend shapes on skinned meshes. Each row is one
// shape of the body's clip on one skeleton, so that the table shows what a clip's shape costs: tracks that share
// their key times or not, translations and scales beside the rotations, still or moving, sparse keys on a deep
// skeleton, and a motion of the sample content; and one row is the face's layer alone.
#include <benchmark/benchmark.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/render/skinned_renderer.h"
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
  /// A translation and a scale track on every joint with keys of their own at the rotation's times, on its wave: a
  /// rise of up to 1 cm and a scale of 1 give or take 5%.
  bool moving = false;
};

/// Every joint turns about x, as deep joints later than those above them.
std::vector<Track> SwayTracks(const Rig& rig, const Sway& sway, float degrees) {
  const float reach = degrees / 20;
  std::vector<Track> tracks;
  for (size_t joint = 0; joint < rig.paths.size(); ++joint) {
    const std::string& path = rig.paths[joint];
    Track turn{.path = path, .property = TrackProperty::Rotation};
    Track rise{.path = path, .property = TrackProperty::Position};
    Track grow{.path = path, .property = TrackProperty::Scale};
    for (int key = 0; key < sway.keys; ++key) {
      const float wave = std::sin(0.2f * static_cast<float>(key + rig.depths[joint]));
      const Quat rotation = FromEuler(degrees * wave, 0, 0);
      const bool inner = key > 0 && key < sway.keys - 1;
      const float shift = sway.ownTimes && inner ? 1e-5f * static_cast<float>(joint) : 0;
      const float time = sway.seconds * static_cast<float>(key) / static_cast<float>(sway.keys - 1) + shift;
      const float scale = 1 + 0.05f * reach * wave;
      turn.times.push_back(time);
      turn.values.insert(turn.values.end(), {rotation.x, rotation.y, rotation.z, rotation.w});
      rise.times.push_back(time);
      rise.values.insert(rise.values.end(), {0, 0.01f * reach * wave, 0});
      grow.times.push_back(time);
      grow.values.insert(grow.values.end(), {scale, scale, scale});
    }
    tracks.push_back(std::move(turn));
    if (sway.moving) {
      tracks.push_back(std::move(rise));
      tracks.push_back(std::move(grow));
    }
    // A bone's length and size, as exporters write them: other than a new node's, so that the check sees them.
    if (sway.restTracks) {
      tracks.push_back({.path = path, .property = TrackProperty::Position, .times = {0}, .values = {0, 0.1f, 0}});
      tracks.push_back({.path = path, .property = TrackProperty::Scale, .times = {0}, .values = {0.98f, 0.98f, 0.98f}});
    }
  }
  return tracks;
}

/// The sample content's expression at rest, which every avatar's face plays while nothing else does.
std::vector<Track> FaceTracks() {
  using namespace Standin::Art;
  return ExpressionClip("EmoIdle", MakeMotion("idle", Gender::Female)).tracks;
}

/// What each layer plays, as tracks: the body blends `body` into `other` by its speed, and the face plays `face`.
/// A layer without tracks plays nothing.
struct Motions {
  std::vector<Track> body;
  std::vector<Track> other;
  std::vector<Track> face;
};

/// What a track gives at `seconds`, worked out plainly: the keys on either side found one by one from the first, and
/// the value between them, along the great circle for a rotation. Before the first key and after the last, that key.
Vec4 ReferenceValue(const Track& track, float seconds) {
  if (track.interpolation == Interpolation::Cubic) throw std::logic_error("no reference for cubic keys");
  const size_t width = track.Width();
  const auto key = [&](size_t index) {
    Vec4 value(0);
    for (size_t n = 0; n < width; ++n) value[static_cast<int>(n)] = track.values[index * width + n];
    return value;
  };
  size_t at = 0;
  while (at + 1 < track.times.size() && track.times[at + 1] <= seconds) ++at;
  if (at + 1 == track.times.size() || seconds <= track.times[0] || track.interpolation == Interpolation::Step) {
    return key(at);
  }
  const float share = (seconds - track.times[at]) / (track.times[at + 1] - track.times[at]);
  const Vec4 from = key(at);
  const Vec4 to = key(at + 1);
  if (track.property != TrackProperty::Rotation) return glm::mix(from, to, share);
  const Quat mixed = glm::slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), share);
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

/// What an avatar holds of what its tracks drive now.
Vec4 ValueOf(Node& root, const Track& track) {
  const Ref<Node> node = root.Find(track.path);
  if (!node) throw std::logic_error("no node at " + track.path);
  switch (track.property) {
    case TrackProperty::Position: return {node->LocalPosition(), 0};
    case TrackProperty::Scale: return {node->LocalScale(), 0};
    case TrackProperty::Rotation: {
      const Quat& rotation = node->LocalRotation();
      return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case TrackProperty::Shape: {
      const auto& renderer = *node->GetComponent<SkinnedRenderer>();
      return Vec4(renderer.GetBlendShapeWeight(renderer.GetMesh()->FindBlendShape(track.shape)), 0, 0, 0);
    }
  }
  return Vec4(0);
}

/// Whether every value that `tracks` drive is what they give at the last frame's time of the layer, `normalized`
/// times the clip's length, within what sampling the keys in single precision leaves: a rotation either way round.
bool HoldsWhatTheTracksGive(Node& root, const std::vector<Track>& tracks, const AnimationClip& clip, float normalized) {
  const float seconds = (normalized - std::floor(normalized)) * clip.Length();
  for (const Track& track : tracks) {
    const Vec4 expected = ReferenceValue(track, seconds);
    const Vec4 held = ValueOf(root, track);
    const float off = track.property == TrackProperty::Rotation
                          ? std::min(glm::distance(held, expected), glm::distance(held, -expected))
                          : glm::distance(held, expected);
    // A weight goes from 0 to 100.
    if (off > (track.property == TrackProperty::Shape ? 0.05f : 1e-4f)) return false;
  }
  return true;
}

/// Skinned meshes at the face's paths below each avatar, one shared mesh for each, with the shapes that it weighs.
class Faces {
public:
  explicit Faces(const std::vector<Track>& tracks) {
    std::map<std::string, std::set<std::string>> shapes;
    for (const Track& track : tracks) shapes[track.path].insert(track.shape);
    for (const auto& [path, names] : shapes) {
      MeshData data;
      for (const std::string& name : names) data.blendShapes.push_back({name});
      m_meshes.emplace_back(path, std::make_shared<Mesh>(std::move(data)));
    }
  }

  void Dress(Node& avatar) const {
    for (const auto& [path, mesh] : m_meshes) avatar.AddChild(path)->AddComponent<SkinnedRenderer>()->SetMesh(mesh);
  }

private:
  std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> m_meshes;
};

/// As GRoleAnimator sets an avatar up: a layer of the body whose state blends clips by speed, and one of the face.
std::shared_ptr<AnimationController> AvatarController(const Motions& motions) {
  const auto clip = [](const char* name, const std::vector<Track>& tracks) {
    return tracks.empty() ? nullptr : std::make_shared<AnimationClip>(name, tracks);
  };
  AnimationState body{.name = "Idle", .loop = true};
  AnimationState face{.name = "Idle", .loop = true};
  AnimationController::Clips clips;
  if (!motions.body.empty()) {
    body.blendParameter = "Speed";
    body.blend = {{"idle", 0}, {"move", 1}};
    clips.emplace("idle", clip("idle", motions.body));
    clips.emplace("move", clip("move", motions.other.empty() ? motions.body : motions.other));
  }
  if (!motions.face.empty()) {
    face.slot = "emoIdle";
    clips.emplace("emoIdle", clip("emoIdle", motions.face));
  }
  return std::make_shared<AnimationController>(
      "Avatar",
      std::vector{AnimationLayer{.name = "Body", .states = {body}}, AnimationLayer{.name = "Emo", .states = {face}}},
      std::move(clips));
}

/// 120 avatars, each playing `motions` from its own point in them, its body at `speed` between its two clips.
class Crowd {
public:
  Crowd(const Rig& rig, const Motions& motions, float speed) : m_motions(motions), m_speed(speed) {
    const auto controller = AvatarController(motions);
    const Faces faces(motions.face);
    for (int avatar = 0; avatar < AVATARS; ++avatar) {
      const Ref<Node> root = m_roots.emplace_back(Node::Create("Avatar"));
      std::map<std::string, Ref<Node>, std::less<>> byPath;
      for (const std::string& path : rig.paths) {
        const size_t slash = path.rfind('/');
        const Ref<Node> parent = slash == std::string::npos ? root : byPath.at(path.substr(0, slash));
        m_joints.push_back(byPath[path] = parent->AddChild(path.substr(slash + 1)));
      }
      faces.Dress(*root);
      const Ref<Animator> animator = m_animators.emplace_back(root->AddComponent<Animator>());
      animator->SetController(controller);
      animator->SetFloat("Speed", speed);
      for (const int layer : {0, 1}) animator->Play("Idle", static_cast<float>(avatar) / AVATARS, layer);
    }
  }

  void SetActive(bool active) {
    for (const Ref<Node>& root : m_roots) root->SetActive(active);
  }

  /// What is wrong, if anything: every joint's world matrix is held against one worked out from the joints'
  /// placements alone; and at full weight on one clip, every value that a clip drives against what a plain sampler
  /// of its tracks gives at the time that its layer has reached.
  std::string Fault() const {
    for (const Ref<Node>& joint : m_joints) {
      Mat4 expected(1);
      for (const Node* node = joint.Get(); node; node = node->Parent().Get()) expected = node->LocalMatrix() * expected;
      for (int column = 0; column < 4; ++column) {
        if (glm::distance(joint->WorldMatrix()[column], expected[column]) > 1e-4f) {
          return "a world matrix is not its placements'";
        }
      }
    }
    if (m_speed != 0) return {};
    for (const Ref<Animator>& animator : m_animators) {
      const auto holds = [&](const std::vector<Track>& tracks, const char* slot, int layer) {
        return tracks.empty() || HoldsWhatTheTracksGive(animator->GetNode(), tracks, *animator->Clip(slot),
                                                        animator->NormalizedTime(layer));
      };
      if (!holds(m_motions.body, "idle", 0) || !holds(m_motions.face, "emoIdle", 1)) {
        return "a value is not what its clip gives";
      }
    }
    return {};
  }

private:
  Motions m_motions;
  float m_speed;
  std::vector<Ref<Node>> m_roots;
  std::vector<Ref<Node>> m_joints;
  std::vector<Ref<Animator>> m_animators;
};

/// The seconds of a frame of a crowd of avatars, and of the same crowd with nothing in its faces' layer.
struct Frames {
  double avatars;
  double bodies;
  /// What the faces' layer adds to a frame: the median of the differences of turns.
  double faces;
};

/// A frame samples and writes every pose and works out every joint's world matrix, which is the work of the runtime
/// that the aims come from. It asks no joint for its matrix, as that runtime's frame does not: drawing does, and it is
/// left out here. The crowd with faces and the same without take turns of 250 frames, so that the machine's moods fall
/// on both alike, and a turn's median counts.
Frames MeasureFrames(benchmark::State& state, const Rig& rig, Motions motions, float speed = 0) {
  constexpr int TURN = 250;
  World world;
  Crowd avatars(rig, motions, speed);
  motions.face.clear();
  Crowd bodies(rig, motions, speed);
  bodies.SetActive(false);
  std::vector<double> turn[2];
  std::vector<double> medians[2];
  bool withFaces = true;
  int frames = 0;
  for (auto _ : state) {
    const double seconds = Bench::SecondsOf([&] { world.Frame(1.0f / 60); });
    state.SetIterationTime(seconds);
    turn[withFaces].push_back(seconds);
    if (++frames % TURN != 0) continue;
    medians[withFaces].push_back(Bench::Median(std::exchange(turn[withFaces], {})));
    withFaces = !withFaces;
    avatars.SetActive(withFaces);
    bodies.SetActive(!withFaces);
  }
  for (const Crowd* crowd : {&avatars, &bodies}) {
    if (const std::string fault = crowd->Fault(); !fault.empty()) {
      state.SkipWithError(fault.c_str());
      constexpr double NEVER = std::numeric_limits<double>::infinity();
      return {NEVER, NEVER, NEVER};
    }
  }
  std::vector<double> differences;
  for (size_t i = 0; i < std::min(medians[0].size(), medians[1].size()); ++i) {
    differences.push_back(medians[1][i] - medians[0][i]);
  }
  return {Bench::Median(medians[1]), Bench::Median(medians[0]), Bench::Median(differences)};
}

/// Nanoseconds a joint, of `joints` on each avatar: with the faces, and for the joints alone, less the faces' own.
struct JointTimes {
  double avatar;
  double joints;
  double faceEach;
};

JointTimes TimesOf(benchmark::State& state, const Frames& frames, size_t joints) {
  const double toJoint = 1e9 / static_cast<double>(AVATARS * joints);
  // A run that failed has no figures.
  const double jointSeconds = std::isfinite(frames.faces) ? frames.avatars - frames.faces : frames.avatars;
  const JointTimes times{frames.avatars * toJoint, jointSeconds * toJoint, frames.faces * 1e9 / AVATARS};
  state.counters["ns a joint"] = times.avatar;
  state.counters["ns a joint, the face's own left out"] = times.joints;
  state.counters["face ns an avatar"] = times.faceEach;
  return times;
}

JointTimes MeasureSway(benchmark::State& state, const Rig& rig, const Sway& sway, float speed = 0) {
  const Motions motions{.body = SwayTracks(rig, sway, 20), .other = SwayTracks(rig, sway, 40), .face = FaceTracks()};
  return TimesOf(state, MeasureFrames(state, rig, motions, speed), rig.paths.size());
}

// The aims are what the fastest runtime of joints that we know of takes for the same work, its sampling and its
// world matrices, on one core of the machine of the table: 23 ns a joint on the ten limbs with 61 keys, whatever
// their times and still tracks, 30 ns with translations and scales that move, and 14 ns on the humanoid with 5 keys a
// second. The benchmark's own clip aims at three quarters of it. That runtime has no blend shapes, so a row holds the
// joints' part of an avatar's frame to the aim: the frame less what its face's layer adds, which the first row's
// benchmark gives a row of its own.

void AddRow(std::string_view work, double aim, const JointTimes& times) {
  Bench::AddRow(work, Format("{0:0} ns a joint here", aim),
                Format("{0:0.0} ns for the joints; {1:0.0} with the face's layer", times.joints, times.avatar),
                times.joints <= aim);
}

std::string FaceWork(const std::vector<Track>& face) {
  std::set<std::string> meshes;
  for (const Track& track : face) meshes.insert(track.path);
  return Format("the sample content's expression at rest, {0} blend-shape tracks on {1} skinned meshes", face.size(),
                meshes.size());
}

void OneClip(benchmark::State& state) {
  const JointTimes times = MeasureSway(state, Chains(), {});
  AddRow(
      "an avatar's frame of its body's clip and its face's, sampled, with world matrices: ten limbs of six, "
      "rotations of 61 keys over 2 s",
      17, times);
  Bench::AddRow("what the face's layer adds to each avatar's frame in the row above: " + FaceWork(FaceTracks()),
                "measured", Format("{0:0} ns an avatar", times.faceEach), std::isfinite(times.faceEach));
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

void MovingTracks(benchmark::State& state) {
  AddRow("the same, with a translation and a scale track on every joint, keyed at the rotations' times", 30,
         MeasureSway(state, Chains(), {.moving = true}));
}
BENCHMARK(MovingTracks)->Apply(Bench::Rounds<5000>);

void SparseHumanoid(benchmark::State& state) {
  AddRow("a humanoid of 60 joints, 12 deep, with rotations of 5 keys a second", 14,
         MeasureSway(state, Humanoid(), {.keys = 5, .seconds = 1}));
}
BENCHMARK(SparseHumanoid)->Apply(Bench::Rounds<5000>);

/// The avatar's walk and run of the sample content, on its skeleton: a rotation track on most bones and a
/// translation on two, each of whose keys at 30 a second are left out where it holds still. The frame works the bones
/// that the walk drives and those between them and the root, and a joint's share is counted over those.
void SampleWalk(benchmark::State& state) {
  using namespace Standin::Art;
  const Standin::Art::Skeleton& skeleton = AvatarSkeleton();
  Rig rig;
  for (const Bone& bone : skeleton.bones) {
    rig.paths.push_back(skeleton.PathOf(bone.name));
    rig.depths.push_back(static_cast<int>(std::ranges::count(rig.paths.back(), '/')));
  }
  const auto tracks = [](const char* design) { return BodyClip(design, MakeMotion(design, Gender::Female)).tracks; };
  const Motions motions{.body = tracks("walk"), .other = tracks("run"), .face = FaceTracks()};
  std::set<std::string> worked;
  for (const Track& track : motions.body) {
    for (size_t end = track.path.find('/'); end != std::string::npos; end = track.path.find('/', end + 1)) {
      worked.insert(track.path.substr(0, end));
    }
    worked.insert(track.path);
  }
  AddRow(Format("the sample content's walk on its avatar, counted over the {0} of its {1} bones that it works: those "
                "that it drives and those between them and the root",
                worked.size(), rig.paths.size()),
         23, TimesOf(state, MeasureFrames(state, rig, motions), worked.size()));
}
BENCHMARK(SampleWalk)->Apply(Bench::Rounds<5000>);

void TwoClipsBlended(benchmark::State& state) { MeasureSway(state, Chains(), {}, 0.3f); }
BENCHMARK(TwoClipsBlended)->Apply(Bench::Rounds<5000>);

}  // namespace
}  // namespace Velmor
