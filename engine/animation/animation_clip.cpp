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
  timeline.rows.resize(rowCount * tracks.size());
  const bool takesShortWay = timeline.rotations && timeline.interpolation == Interpolation::Linear;

  for (size_t column = 0; column < tracks.size(); ++column) {
    const Track& track = *tracks[column];
    m_targets.push_back({track.path, track.property, track.shape});
    Vec4 previous(0);
    for (size_t row = 0; row < rowCount; ++row) {
      Vec4 value(0);
      std::memcpy(&value, &track.values[row * track.Width()], track.Width() * sizeof(float));
      if (takesShortWay && glm::dot(previous, value) < 0) value = -value;
      timeline.rows[row * tracks.size() + column] = previous = value;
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
  const Vec4* from = &rows[(cubic ? 3 * key + 1 : key) * trackCount];
  if (!between || interpolation == Interpolation::Step) {
    std::copy_n(from, trackCount, values);
    return;
  }

  const float span = times[key + 1] - times[key];
  const float t = (seconds - times[key]) / span;
  if (cubic) {
    const Vec4* slopeOut = from + trackCount;
    const Vec4* slopeIn = slopeOut + trackCount;
    const Vec4* to = slopeIn + trackCount;
    const float eased = t * t * (3 - 2 * t);
    const float outWeight = span * t * (1 - t) * (1 - t);
    const float inWeight = span * t * t * (t - 1);
    for (size_t i = 0; i < trackCount; ++i) {
      const Vec4 value = glm::mix(from[i], to[i], eased) + slopeOut[i] * outWeight + slopeIn[i] * inWeight;
      values[i] = rotations ? UnitRotation(value) : value;
    }
    return;
  }

  const Vec4* to = from + trackCount;
  if (rotations) {
    for (size_t i = 0; i < trackCount; ++i) values[i] = MixRotations(from[i], to[i], t);
  } else {
    for (size_t i = 0; i < trackCount; ++i) values[i] = from[i] + (to[i] - from[i]) * t;
  }
}

void AnimationClip::OnUnload() {
  m_targets = {};
  m_timelines = {};
}

}  // namespace Velmor
