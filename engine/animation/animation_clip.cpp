#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/core/error.h"

namespace Velmor {
namespace {

/// Rotations nearer than this, about 16 degrees, mix along the chord with no error that shows.
constexpr float NEAR_ROTATION = 0.99f;

/// The last key at or before `seconds`, which lies within the keys.
size_t FindKey(const std::vector<float>& times, float seconds) {
  // Most clips are baked at a steady rate, which makes the first guess right.
  const float share = (seconds - times.front()) / (times.back() - times.front());
  const size_t guess = std::min(static_cast<size_t>(share * static_cast<float>(times.size() - 1)), times.size() - 2);
  if (times[guess] <= seconds && seconds < times[guess + 1]) return guess;
  return std::ranges::upper_bound(times, seconds) - times.begin() - 1;
}

Vec4 MixRotations(Vec4 from, Vec4 to, float share) {
  const float cosine = glm::dot(from, to);
  if (cosine > NEAR_ROTATION) return UnitRotation(from + (to - from) * share);
  const float angle = std::acos(cosine);
  return UnitRotation(from * std::sin((1 - share) * angle) + to * std::sin(share * angle));
}

Vec4 Lane(const LaneVectors& lanes, uint32_t lane) {
  return {lanes.x[lane], lanes.y[lane], lanes.z[lane], lanes.w[lane]};
}

LaneVectors Mix(const LaneVectors& from, const LaneVectors& to, float share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, from.z + (to.z - from.z) * share,
          from.w + (to.w - from.w) * share};
}

/// UnitRotation, in every lane.
LaneVectors UnitRotations(const LaneVectors& rotations) {
  const Lanes squared = Dot(rotations, rotations);
  const LaneMask turns = squared > 1e-12f;
  const Lanes scale = Select(turns, 1 / SquareRoot(squared), Lanes(0));
  return {rotations.x * scale, rotations.y * scale, rotations.z * scale, Select(turns, rotations.w * scale, 1)};
}

}  // namespace

AnimationClip::AnimationClip(std::string clipName, const std::vector<Track>& tracks) {
  name = std::move(clipName);
  std::map<std::tuple<Interpolation, bool, const std::vector<float>&>, std::vector<const Track*>> groups;
  for (const Track& track : tracks) {
    if (track.times.empty() || track.values.size() != track.times.size() * track.FloatsPerKey()) {
      throw std::invalid_argument("Clip " + name + ": the keys of \"" + track.path + "\" do not fit their times");
    }
    groups[{track.interpolation, track.property == TrackProperty::Rotation, track.times}].push_back(&track);
    m_length = std::max(m_length, track.times.back());
  }
  for (const auto& [key, group] : groups) AddTimeline(group);
}

void AnimationClip::AddTimeline(const std::vector<const Track*>& tracks) {
  const Track& first = *tracks.front();
  const size_t rowCount = first.values.size() / first.Width();
  Timeline timeline{first.times, first.interpolation, first.property == TrackProperty::Rotation, tracks.size()};
  const size_t groups = timeline.GroupCount();
  timeline.rows.resize(rowCount * groups);
  const bool takesShortWay = timeline.rotations && timeline.interpolation == Interpolation::Linear;

  for (size_t column = 0; column < tracks.size(); ++column) {
    const Track& track = *tracks[column];
    m_targets.push_back({track.path, track.property, track.shape});
    const size_t group = column / LANES;
    const auto lane = static_cast<uint32_t>(column % LANES);
    Vec4 previous(0);
    for (size_t row = 0; row < rowCount; ++row) {
      Vec4 value(0);
      std::memcpy(&value, &track.values[row * track.Width()], track.Width() * sizeof(float));
      if (takesShortWay && glm::dot(previous, value) < 0) value = -value;
      LaneVectors& lanes = timeline.rows[row * groups + group];
      lanes.x[lane] = value.x;
      lanes.y[lane] = value.y;
      lanes.z[lane] = value.z;
      lanes.w[lane] = value.w;
      previous = value;
    }
  }
  m_timelines.push_back(std::move(timeline));
}

void AnimationClip::Sample(float seconds, std::span<Vec4> values) const {
  VELMOR_ASSERT(values.size() >= m_targets.size());
  Vec4* next = values.data();
  for (const Timeline& timeline : m_timelines) {
    timeline.Sample(seconds, next);
    next += timeline.trackCount;
  }
}

void AnimationClip::Timeline::Sample(float seconds, Vec4* values) const {
  const bool cubic = interpolation == Interpolation::Cubic;
  const bool between = seconds > times.front() && seconds < times.back();
  const size_t key = between ? FindKey(times, seconds) : seconds > times.front() ? times.size() - 1 : 0;
  const size_t groups = GroupCount();
  const LaneVectors* from = &rows[(cubic ? 3 * key + 1 : key) * groups];
  const auto give = [&](size_t group, const LaneVectors& lanes) {
    const size_t first = group * LANES;
    const auto count = static_cast<uint32_t>(std::min<size_t>(LANES, trackCount - first));
    for (uint32_t lane = 0; lane < count; ++lane) values[first + lane] = Lane(lanes, lane);
  };
  if (!between || interpolation == Interpolation::Step) {
    for (size_t group = 0; group < groups; ++group) give(group, from[group]);
    return;
  }

  const float span = times[key + 1] - times[key];
  const float t = (seconds - times[key]) / span;
  if (cubic) {
    const LaneVectors* slopeOut = from + groups;
    const LaneVectors* slopeIn = slopeOut + groups;
    const LaneVectors* to = slopeIn + groups;
    const float eased = t * t * (3 - 2 * t);
    const float outWeight = span * t * (1 - t) * (1 - t);
    const float inWeight = span * t * t * (t - 1);
    for (size_t group = 0; group < groups; ++group) {
      const LaneVectors mixed = Mix(from[group], to[group], eased);
      const LaneVectors& out = slopeOut[group];
      const LaneVectors& in = slopeIn[group];
      const LaneVectors value{
          mixed.x + out.x * outWeight + in.x * inWeight, mixed.y + out.y * outWeight + in.y * inWeight,
          mixed.z + out.z * outWeight + in.z * inWeight, mixed.w + out.w * outWeight + in.w * inWeight};
      give(group, rotations ? UnitRotations(value) : value);
    }
    return;
  }

  const LaneVectors* to = from + groups;
  for (size_t group = 0; group < groups; ++group) {
    if (!rotations) {
      give(group, Mix(from[group], to[group], t));
      continue;
    }
    // Along the chord, as MixRotations does for rotations near each other; the rare lanes of others apart.
    give(group, UnitRotations(Mix(from[group], to[group], t)));
    const LaneMask far = Dot(from[group], to[group]) <= NEAR_ROTATION;
    if (!Any(far)) [[likely]]
      continue;
    for (uint32_t lane = 0; lane < LANES && group * LANES + lane < trackCount; ++lane) {
      if (far[lane]) values[group * LANES + lane] = MixRotations(Lane(from[group], lane), Lane(to[group], lane), t);
    }
  }
}

void AnimationClip::OnUnload() {
  m_targets = {};
  m_timelines = {};
}

}  // namespace Velmor
