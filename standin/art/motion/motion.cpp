#include "standin/art/motion/motion.h"

#include "standin/art/figure/avatar_skeleton.h"

namespace Standin::Art {
namespace {

constexpr float TRAIL_SECONDS = 0.06f;
constexpr float BREATH_SECONDS = 3;
constexpr float BLINK_EVERY = 2.6f;

/// The slope at a key between two stretches. It is level at a peak or a hold, so the curve never strays beyond its
/// keys.
float Slope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// `keys` has one more before the first and after the last, to give those their slopes.
Pose Flow(const std::vector<Key>& keys, size_t from, float share) {
  std::array<PoseNumbers, 4> values;
  std::array<float, 3> spans;
  for (size_t i = 0; i < 4; ++i) values[i] = ToNumbers(keys[from - 1 + i].pose);
  for (size_t i = 0; i < 3; ++i) spans[i] = keys[from + i].time - keys[from - 1 + i].time;

  PoseNumbers result;
  for (size_t n = 0; n < result.size(); ++n) {
    const auto rate = [&](size_t i) { return (values[i + 1][n] - values[i][n]) / spans[i]; };
    const float leaving = Slope(rate(0), rate(1)) * (1 - share), arriving = Slope(rate(1), rate(2)) * share;
    result[n] =
        glm::mix(values[1][n], values[2][n], Ramp(0, 1, share)) + (leaving - arriving) * spans[1] * share * (1 - share);
  }
  return FromNumbers(result);
}

Pose Between(const std::vector<Key>& keys, float time) {
  size_t i = 1;
  while (i + 3 < keys.size() && time > keys[i + 1].time) ++i;
  const float share = InverseLerp(keys[i].time, keys[i + 1].time, time);
  const float midway = Sin(180 * share);
  const Pose &from = keys[i].pose, &to = keys[i + 1].pose;

  Pose pose = Flow(keys, i, share);
  for (Side side : {LEFT, RIGHT}) {
    const auto reach = [&](const Pose& of) { return glm::distance(of.arms[side].wrist, SHOULDER); };
    const float arc = glm::mix(reach(pose), glm::mix(reach(from), reach(to), Ramp(0, 1, share)), 0.7f * midway);
    pose.arms[side].wrist = SHOULDER + Unit(pose.arms[side].wrist - SHOULDER) * arc;

    const Vec3 start = from.feet[side].at, end = to.feet[side].at;
    if (start.y == 0 && end.y == 0) pose.feet[side].at.y += std::min(glm::distance(start, end) * 0.4f, 0.04f) * midway;
  }
  // Eyes that linger half shut look drowsy.
  for (float* lids : {&pose.face.blink, &pose.face.wink, &pose.face.smilingEyes}) *lids = Ramp(0.3f, 0.7f, *lids);
  return pose;
}

/// A whole number of each fits into the motion, and none is under way at either end.
void BreatheAndBlink(Pose& pose, float time, float seconds) {
  const float breath = Swing(time, seconds / std::max(std::round(seconds / BREATH_SECONDS), 1.0f));
  pose.chest.x -= 1.2f * breath;
  pose.head.x += 0.8f * breath;

  if (seconds < 2) return;
  const float period = seconds / std::round(seconds / BLINK_EVERY);
  const float shut = Ramp(0.12f, 0.03f, std::abs(std::fmod(time, period) - 0.7f * period));
  Expression& face = pose.face;
  face.blink = std::max(face.blink, shut * Clamp01(1 - face.smilingEyes - face.wink - face.softEyes * 0.5f));
}

Motion Enliven(std::vector<Key> keys, bool loops) {
  const float seconds = keys[keys.size() - 2].time;
  return {seconds, [=](float time) {
            // A motion that ends catches up with itself, so that the next one can start from its last key.
            const float trail = loops ? TRAIL_SECONDS : TRAIL_SECONDS * Ramp(seconds, seconds - 0.25f, time);
            const Pose earlier = Between(keys, loops ? Wrap(time - trail, seconds) : time - trail);
            Pose pose = Between(keys, time);
            pose.head = earlier.head;
            for (Side side : {LEFT, RIGHT}) pose.arms[side].fingers = earlier.arms[side].fingers;
            BreatheAndBlink(pose, time, seconds);
            return pose;
          }};
}

}  // namespace

Motion Motion::Mirrored() const {
  return With([](Pose& pose, float) { pose = pose.Mirrored(); });
}

Motion Motion::With(std::function<void(Pose&, float)> edit) const {
  return {seconds, [at = at, edit = std::move(edit)](float time) {
            Pose pose = at(time);
            edit(pose, time);
            return pose;
          }};
}

Motion Once(std::vector<Key> keys) {
  keys.push_back({keys.back().time + 1, keys.back().pose});
  keys.insert(keys.begin(), {-1, keys.front().pose});
  return Enliven(std::move(keys), false);
}

Motion Loop(float seconds, std::vector<Key> keys) {
  const Key before{keys.back().time - seconds, keys.back().pose};
  keys.push_back({seconds, keys[0].pose});
  keys.push_back({seconds + keys[1].time, keys[1].pose});
  keys.insert(keys.begin(), before);
  return Enliven(std::move(keys), true);
}

Motion Strike(const Pose& from, const Pose& windUp, const Pose& pose) {
  Pose beyond = Mix(windUp, pose, 1.14f).Feeling(pose.face);
  beyond.feet = pose.feet;
  return Once({{0, from}, {0.36f, windUp}, {0.72f, beyond}, {1, pose}, {1.7f, pose}});
}

}  // namespace Standin::Art
