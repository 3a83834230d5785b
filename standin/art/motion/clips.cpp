/*
 * Turns motions, which are functions of time, into tracks of keys sampled 30 times a second.
 * BodyClip solves the skeleton and ExpressionClip reads the face; both work out every frame first
 * with EachFrame, then let each track look its values up by time. The lookups succeed because
 * FrameTimes gives EachFrame and Sampled the very same times. Sampled calls its function once for
 * each time, in ascending order, which RotationTrack relies on.
 */
#include "standin/art/motion/clips.h"

#include "standin/art/toolkit/export.h"

namespace Standin::Art {
namespace {

constexpr float FRAMES_PER_SECOND = 30;

struct BlendShape {
  float Expression::* weight;
  const char* mesh;
  const char* name;
};

constexpr BlendShape BLEND_SHAPES[] = {
    {&Expression::blink, "Eyes", "eye_close_all"},
    {&Expression::wink, "Eyes", "eye_close_L"},
    {&Expression::smilingEyes, "Eyes", "eye_smile"},
    {&Expression::wideEyes, "Eyes", "eye_over"},
    {&Expression::softEyes, "Eyes", "eye_gaze_L"},
    {&Expression::softEyes, "Eyes", "eye_gaze_R"},
    {&Expression::laugh, "Head", "face_smile"},
    {&Expression::grin, "Head", "face_i"},
    {&Expression::oh, "Head", "face_o"},
    {&Expression::pout, "Head", "face_boo"},
    {&Expression::leftCorner, "Head", "face_upL"},
    {&Expression::rightCorner, "Head", "face_upR"},
    {&Expression::raisedBrows, "Brows", "eyebrow_up"},
    {&Expression::boldBrows, "Brows", "eyebrow_angry"},
    {&Expression::worriedBrows, "Brows", "eyebrow_trouble"},
};

// Both ends are included, so 1 second gives 31 times. `seconds` must round to at least one frame,
// since the count is a divisor.
std::vector<float> FrameTimes(float seconds) {
  const int frames = RoundToInt(seconds * FRAMES_PER_SECOND);
  std::vector<float> times;
  for (int frame = 0; frame <= frames; ++frame) times.push_back(seconds * (static_cast<float>(frame) / frames));
  return times;
}

/// Leaves out the frames in the middle of a hold.
Track Sampled(Track track, float seconds, const std::function<Vec4(float)>& at) {
  const std::vector<float> times = FrameTimes(seconds);
  std::vector<Vec4> values;
  for (float time : times) values.push_back(at(time));

  const auto same = [&](size_t a, size_t b) { return glm::distance(values[a], values[b]) < 1e-6f; };
  for (size_t i = 0; i < times.size(); ++i) {
    // A key goes only if it matches both neighbours, so a hold keeps its first and last: of 5, 5,
    // 5, 5, 7 the keys 0, 3 and 4 stay. Without key 3, the move to 7 would start too early.
    if (i > 0 && i + 1 < times.size() && same(i - 1, i) && same(i, i + 1)) continue;
    track.times.push_back(times[i]);
    for (int n = 0; n < static_cast<int>(track.Width()); ++n) track.values.push_back(values[i][n]);
  }
  return track;
}

/// Works `at` out once for each frame, however many tracks ask.
template <class Function>
auto EachFrame(float seconds, Function at) {
  std::map<float, decltype(at(0.0f))> frames;
  for (float time : FrameTimes(seconds)) frames[time] = at(time);
  return frames;
}

}  // namespace

Track VectorTrack(std::string path, TrackProperty property, float seconds, const std::function<Vec3(float)>& at) {
  return Sampled({std::move(path), property}, seconds, [&](float time) { return Vec4(at(time), 0); });
}

Track RotationTrack(std::string path, float seconds, const std::function<Quat(float)>& at) {
  Quat last(1, 0, 0, 0);
  return Sampled({std::move(path), TrackProperty::Rotation}, seconds, [&](float time) {
    const Quat rotation = glm::normalize(at(time));
    // A quaternion and its negative are the same turn. Taking the sign nearer to the last frame's
    // keeps interpolation between keys from going the long way round.
    last = glm::dot(rotation, last) < 0 ? -rotation : rotation;
    return Vec4(last.x, last.y, last.z, last.w);
  });
}

// Weights are stored as percentages: 0.4 becomes 40, and an overshoot such as 1.14 stops at 100.
Track ShapeTrack(std::string mesh, std::string shape, float seconds, const std::function<float(float)>& at) {
  return Sampled({std::move(mesh), TrackProperty::Shape, std::move(shape)}, seconds,
                 [&](float time) { return Vec4(100 * Clamp01(at(time))); });
}

ClipData BodyClip(std::string name, const Motion& motion, const Bulk& bulk) {
  const auto frames = EachFrame(motion.seconds, [&](float time) { return Solve(motion.at(time), bulk); });
  const Skeleton& skeleton = AvatarSkeleton();
  ClipData clip{std::move(name)};
  for (const Bone& bone : skeleton.bones) {
    // The first frame decides which bones get tracks, so Solve must place the same ones in every
    // frame: `at` throws for a missing one.
    if (!frames.at(0).contains(bone.name)) continue;
    const auto local = [&](float time) {
      const Placements& bones = frames.at(time);
      // Undoing the parent's turn makes both values relative to it, so a bone that merely follows
      // its parent holds still here and needs few keys.
      const Placement parent = bone.parent.empty() ? Placement() : bones.at(bone.parent), own = bones.at(bone.name);
      return Placement{glm::inverse(parent.turn) * (own.position - parent.position),
                       glm::inverse(parent.turn) * own.turn};
    };
    const std::string path = skeleton.PathOf(bone.name);
    clip.tracks.push_back(RotationTrack(
        path, motion.seconds, [&](float time) { return skeleton.LocalRotation(bone.name, local(time).turn); }));
    // The other bones only turn, so the clip leaves their offsets from their parents alone.
    if (bone.name != "root" && bone.name != "pelvis") continue;
    clip.tracks.push_back(
        VectorTrack(path, TrackProperty::Position, motion.seconds, [&](float time) { return local(time).position; }));
  }
  return clip;
}

ClipData ExpressionClip(std::string name, const Motion& motion) {
  const auto frames = EachFrame(motion.seconds, [&](float time) { return motion.at(time).face; });
  ClipData clip{std::move(name)};
  for (const BlendShape& shape : BLEND_SHAPES) {
    Track track =
        ShapeTrack(shape.mesh, shape.name, motion.seconds, [&](float time) { return frames.at(time).*shape.weight; });
    // A shape that is above 0 in any frame keeps its whole track, zeros included, so that it also
    // closes again.
    if (std::ranges::max(track.values) == 0) continue;
    clip.tracks.push_back(track);
    // The track was copied into the clip above, so the new path affects only the second copy,
    // which has the same keys.
    track.path += "_LOD1";
    clip.tracks.push_back(track);
  }
  return clip;
}

void AddClip(BundleData& bundle, ClipData clip) {
  bundle.assets.push_back({AssetKind::Clip, Append(bundle.clips, std::move(clip))});
}

}  // namespace Standin::Art
