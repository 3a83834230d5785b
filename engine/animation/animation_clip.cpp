#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/error.h"

namespace Velmor {
namespace {

/// Rotations nearer than this, about 16 degrees, mix along the chord with no error that shows.
constexpr float NEAR_ROTATION = 0.99f;

/// The last key at or before `seconds` of a track's `times`, which end with one later than any; the first key when
/// `seconds` lies before it.
uint32_t FindKey(const float* times, uint32_t last, float seconds) {
  if (!(seconds >= times[0])) return 0;
  return static_cast<uint32_t>(std::upper_bound(times, times + last + 1, seconds) - times - 1);
}

/// FindKey, from the key found the frame before. Played forwards, that key or the next is the one, and this is a
/// step that takes no branch; anything else, a loop or a jump, is searched for.
uint32_t NextKey(const float* times, uint32_t last, float seconds, uint32_t key) {
  key += times[key + 1] <= seconds;
  if (!(times[key] <= seconds && seconds < times[key + 1])) [[unlikely]]
    return FindKey(times, last, seconds);
  return key;
}

Lanes Load(const Vec4& vector) {
  Lanes lanes;
  std::memcpy(&lanes, &vector, sizeof lanes);
  return lanes;
}

LaneVectors Gather(const Vec4* const keys[LANES], uint32_t offset) {
  return Transposed(Load(keys[0][offset]), Load(keys[1][offset]), Load(keys[2][offset]), Load(keys[3][offset]));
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

LaneVectors Mix(const LaneVectors& from, const LaneVectors& to, Lanes share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, from.z + (to.z - from.z) * share,
          from.w + (to.w - from.w) * share};
}

/// A cubic's value from its keys and slopes, weighed by the eased share of the way and the slopes' weights.
LaneVectors Cubic(const LaneVectors& from, const LaneVectors& to, const LaneVectors& slopeOut,
                  const LaneVectors& slopeIn, Lanes eased, Lanes outWeight, Lanes inWeight) {
  const LaneVectors mixed = Mix(from, to, eased);
  return {
      mixed.x + slopeOut.x * outWeight + slopeIn.x * inWeight, mixed.y + slopeOut.y * outWeight + slopeIn.y * inWeight,
      mixed.z + slopeOut.z * outWeight + slopeIn.z * inWeight, mixed.w + slopeOut.w * outWeight + slopeIn.w * inWeight};
}

/// UnitRotation, in every lane.
LaneVectors UnitRotations(const LaneVectors& rotations) {
  const Lanes squared = Dot(rotations, rotations);
  const LaneMask turns = squared > 1e-12f;
  const Lanes scale = Select(turns, ReciprocalSquareRoot(squared), Lanes(0));
  return {rotations.x * scale, rotations.y * scale, rotations.z * scale, Select(turns, rotations.w * scale, 1)};
}

}  // namespace

/// Where sampled values go: one Vec4 for each target.
struct AnimationClip::ToValues {
  Vec4* values;

  void operator()(uint32_t target, Lanes value, bool) const { std::memcpy(&values[target], &value, sizeof value); }
};

/// Where sampled values go: straight into the floats that each target names, four of a rotation and three of others.
struct AnimationClip::ToPlaces {
  std::byte* base;
  const uint32_t* places;

  void operator()(uint32_t target, Lanes value, bool rotation) const {
    std::byte* place = base + places[target] * sizeof(float);
    if (rotation) {
      std::memcpy(place, &value, 4 * sizeof(float));
    } else {
      std::memcpy(place, &value, 3 * sizeof(float));
    }
  }
};

AnimationClip::AnimationClip(std::string clipName, const std::vector<Track>& tracks) {
  name = std::move(clipName);
  // A track of a bone that holds one value is never sampled: its value is kept. Its target lies where it would if it
  // were.
  std::map<std::pair<Interpolation, bool>, std::vector<const Track*>> bands;
  for (const Track& track : tracks) {
    if (track.times.empty() || track.values.size() != track.times.size() * track.FloatsPerKey()) {
      throw std::invalid_argument("Clip " + name + ": the keys of \"" + track.path + "\" do not fit their times");
    }
    m_length = std::max(m_length, track.times.back());
    bands[{track.interpolation, track.property == TrackProperty::Rotation}].push_back(&track);
  }
  // A blend shape's weight is written in every frame, wherever it comes from, so a shape track that holds is sampled as
  // one that moves: a face of them then plays as plainly as its body.
  const auto holds = [](const Track& track) {
    const auto width = static_cast<ptrdiff_t>(track.Width());
    if (track.property == TrackProperty::Shape) return false;
    return track.times.size() == 1 ||
           (track.interpolation != Interpolation::Cubic &&
            std::equal(track.values.begin() + width, track.values.end(), track.values.begin()));
  };
  for (const auto& [kind, band] : bands) {
    // Tracks of the same times go in step when there are two or more of them, since one search for them all costs less
    // than a search for each in a group, lanes to spare or not; the rest go together. Constants of the same time are
    // kept apart when there are enough of them to fill the lanes.
    // A constant is known by its first time alone.
    std::map<std::pair<bool, std::vector<float>>, std::vector<const Track*>> byTimes;
    for (const Track* track : band) {
      const bool constant = holds(*track);
      byTimes[{constant, constant ? std::vector{track->times[0]} : track->times}].push_back(track);
    }
    std::vector<const Track*> looseConstants;
    std::vector<const Track*> loose;
    for (const auto& [key, same] : byTimes) {
      const bool constant = key.first;
      if (same.size() >= (constant ? LANES : 2)) {
        constant ? AddConstants(same, false) : AddTimeline(same);
      } else {
        (constant ? looseConstants : loose).insert((constant ? looseConstants : loose).end(), same.begin(), same.end());
      }
    }
    AddConstants(looseConstants, true);
    for (size_t first = 0; first < loose.size(); first += LANES) {
      AddGroup({&loose[first], std::min<size_t>(LANES, loose.size() - first)});
    }
  }
  for (uint32_t target = 0, next = 0; target < m_targets.size(); ++target) {
    if (next < m_constantTargets.size() && m_constantTargets[next] == target) {
      ++next;
    } else {
      m_movingTargets.push_back(target);
    }
  }
}

void AnimationClip::AddConstants(std::span<const Track* const> tracks, bool inLanes) {
  for (const Track* track : tracks) {
    m_constantTargets.push_back(static_cast<uint32_t>(m_targets.size()));
    m_keys.emplace_back();
    // A cubic key is its slope before it, its value and its slope after it.
    const size_t row = track->interpolation == Interpolation::Cubic ? 1 : 0;
    const bool made =
        inLanes && track->property == TrackProperty::Rotation && track->interpolation != Interpolation::Step;
    AddKeys(*track, [&](size_t at, const Vec4& value) {
      if (at != row) return;
      m_constants.push_back(
          made ? Lane(UnitRotations({Lanes(value.x), Lanes(value.y), Lanes(value.z), Lanes(value.w)}), 0) : value);
    });
  }
}

uint32_t AnimationClip::AddTimes(const std::vector<float>& times) {
  const auto at = static_cast<uint32_t>(m_times.size());
  m_times.insert(m_times.end(), times.begin(), times.end());
  m_times.push_back(std::numeric_limits<float>::infinity());
  return at;
}

void AnimationClip::AddKeys(const Track& track, const std::function<void(size_t row, const Vec4& value)>& add) {
  m_targets.push_back({track.path, track.property, track.shape});
  const bool takesShortWay = track.property == TrackProperty::Rotation && track.interpolation == Interpolation::Linear;
  const size_t width = track.Width();
  Vec4 previous(0);
  for (size_t row = 0; row < track.values.size() / width; ++row) {
    Vec4 value(0);
    std::memcpy(&value, &track.values[row * width], width * sizeof(float));
    if (takesShortWay && glm::dot(previous, value) < 0) value = -value;
    add(row, value);
    previous = value;
  }
}

void AnimationClip::AddTimeline(std::span<const Track* const> tracks) {
  const Track& first = *tracks.front();
  Timeline timeline{first.interpolation,
                    first.property == TrackProperty::Rotation,
                    static_cast<uint32_t>(m_targets.size()),
                    static_cast<uint32_t>(tracks.size()),
                    AddTimes(first.times),
                    static_cast<uint32_t>(first.times.size() - 1),
                    static_cast<uint32_t>(m_rows.size())};
  const size_t groups = timeline.GroupCount();
  m_rows.resize(m_rows.size() + first.values.size() / first.Width() * groups);
  for (size_t column = 0; column < tracks.size(); ++column) {
    const auto lane = static_cast<uint32_t>(column % LANES);
    m_keys.emplace_back();
    AddKeys(*tracks[column], [&](size_t row, const Vec4& value) {
      LaneVectors& lanes = m_rows[timeline.rows + row * groups + column / LANES];
      lanes.x[lane] = value.x;
      lanes.y[lane] = value.y;
      lanes.z[lane] = value.z;
      lanes.w[lane] = value.w;
    });
  }
  m_timelines.push_back(timeline);
}

void AnimationClip::AddGroup(std::span<const Track* const> tracks) {
  const Track& first = *tracks.front();
  m_groups.push_back({first.interpolation, first.property == TrackProperty::Rotation,
                      static_cast<uint32_t>(m_targets.size()), static_cast<uint32_t>(tracks.size())});
  for (const Track* track : tracks) {
    m_keys.push_back({AddTimes(track->times), static_cast<uint32_t>(m_values.size()),
                      static_cast<uint32_t>(track->times.size() - 1)});
    AddKeys(*track, [&](size_t, const Vec4& value) { m_values.push_back(value); });
    // After the last key, a copy of it: its value, or its value and slopes.
    const size_t perKey = track->interpolation == Interpolation::Cubic ? 3 : 1;
    for (size_t i = 0; i < perKey; ++i) m_values.push_back(Vec4(m_values[m_values.size() - perKey]));
  }
}

template <class Out>
[[gnu::always_inline]] inline void AnimationClip::Sample(const Timeline& timeline, float seconds, const Out& out,
                                                         uint32_t& cursor) const {
  const float* times = &m_times[timeline.times];
  const uint32_t key = cursor = NextKey(times, timeline.last, seconds, cursor);
  const bool cubic = timeline.interpolation == Interpolation::Cubic;
  const bool between = key < timeline.last && seconds > times[0];
  const size_t groups = timeline.GroupCount();
  const LaneVectors* from = &m_rows[timeline.rows + (cubic ? 3 * key + 1 : key) * groups];
  const auto give = [&](size_t group, const LaneVectors& lanes) {
    const auto first = static_cast<uint32_t>(group * LANES);
    const uint32_t count = std::min(LANES, timeline.count - first);
    const LaneVectors rows = Transposed(lanes.x, lanes.y, lanes.z, lanes.w);
    const Lanes* row = &rows.x;
    for (uint32_t lane = 0; lane < count; ++lane) out(timeline.first + first + lane, row[lane], timeline.rotations);
  };
  if (!between || timeline.interpolation == Interpolation::Step) {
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
      const LaneVectors value =
          Cubic(from[group], to[group], slopeOut[group], slopeIn[group], eased, outWeight, inWeight);
      give(group, timeline.rotations ? UnitRotations(value) : value);
    }
    return;
  }

  const LaneVectors* to = from + groups;
  for (size_t group = 0; group < groups; ++group) {
    if (!timeline.rotations) {
      give(group, Mix(from[group], to[group], t));
      continue;
    }
    give(group, UnitRotations(Mix(from[group], to[group], t)));
    const LaneMask far = Dot(from[group], to[group]) <= NEAR_ROTATION;
    if (!Any(far)) [[likely]]
      continue;
    for (uint32_t lane = 0; lane < LANES && group * LANES + lane < timeline.count; ++lane) {
      if (!far[lane]) continue;
      const Vec4 mixed = MixRotations(Lane(from[group], lane), Lane(to[group], lane), t);
      out(timeline.first + static_cast<uint32_t>(group * LANES) + lane, Load(mixed), true);
    }
  }
}

template <class Out>
[[gnu::always_inline]] inline void AnimationClip::Sample(const Group& group, float seconds, const Out& out,
                                                         uint32_t* cursors) const {
  const uint32_t first = group.first;
  const uint32_t count = group.count;
  const bool cubic = group.interpolation == Interpolation::Cubic;
  const uint32_t perKey = cubic ? 3 : 1;
  // Each lane's key, or its value if it is cubic, and their times. Lanes past the group's end repeat its last track,
  // and are not given.
  const Vec4* keys[LANES];
  Lanes start;
  Lanes end;
  for (uint32_t lane = 0; lane < LANES; ++lane) {
    const uint32_t track = first + std::min(lane, count - 1);
    const Keys& where = m_keys[track];
    const float* times = &m_times[where.times];
    const uint32_t key = cursors[track] = NextKey(times, where.last, seconds, cursors[track]);
    start[lane] = times[key];
    end[lane] = times[key + 1];
    keys[lane] = &m_values[where.values + perKey * key + (cubic ? 1 : 0)];
  }
  const auto give = [&](const LaneVectors& lanes) {
    const LaneVectors rows = Transposed(lanes.x, lanes.y, lanes.z, lanes.w);
    const Lanes* row = &rows.x;
    for (uint32_t lane = 0; lane < count; ++lane) out(first + lane, row[lane], group.rotations);
  };
  const LaneVectors from = Gather(keys, 0);
  if (group.interpolation == Interpolation::Step) return give(from);

  // Before the first key, and between the last and the one later than any, a track stays at its key.
  Lanes t = (seconds - start) / (end - start);
  t = Select(t > 0, t, 0);
  t = Select(t < 1, t, 1);
  if (cubic) {
    const Lanes span = Select(end < std::numeric_limits<float>::infinity(), end - start, 0);
    const LaneVectors value = Cubic(from, Gather(keys, 3), Gather(keys, 1), Gather(keys, 2), t * t * (3 - 2 * t),
                                    span * t * (1 - t) * (1 - t), span * t * t * (t - 1));
    return give(group.rotations ? UnitRotations(value) : value);
  }

  const LaneVectors to = Gather(keys, 1);
  if (!group.rotations) return give(Mix(from, to, t));
  // Along the chord, as MixRotations does for rotations near each other; the rare lanes of others apart.
  give(UnitRotations(Mix(from, to, t)));
  const LaneMask far = Dot(from, to) <= NEAR_ROTATION;
  if (!Any(far)) [[likely]]
    return;
  for (uint32_t lane = 0; lane < count; ++lane) {
    if (far[lane]) out(first + lane, Load(MixRotations(*keys[lane], keys[lane][1], t[lane])), true);
  }
}

void AnimationClip::Sample(float seconds, std::span<Vec4> values) const {
  std::vector<uint32_t> cursors(m_targets.size());
  Sample(seconds, values, cursors);
}

void AnimationClip::Sample(float seconds, std::span<Vec4> values, std::span<uint32_t> cursors) const {
  SampleMoving(seconds, values, cursors);
  for (size_t i = 0; i < m_constants.size(); ++i) values[m_constantTargets[i]] = m_constants[i];
}

template <class Out>
void AnimationClip::SampleMovingTo(float seconds, const Out& out, std::span<uint32_t> cursors) const {
  VELMOR_ASSERT(cursors.size() >= m_targets.size());
  for (const Timeline& timeline : m_timelines) Sample(timeline, seconds, out, cursors[timeline.first]);
  for (const Group& group : m_groups) Sample(group, seconds, out, cursors.data());
}

void AnimationClip::SampleMoving(float seconds, std::span<Vec4> values, std::span<uint32_t> cursors) const {
  VELMOR_ASSERT(values.size() >= m_targets.size());
  SampleMovingTo(seconds, ToValues{values.data()}, cursors);
}

void AnimationClip::SampleMovingInto(float seconds, std::byte* base, std::span<const uint32_t> places,
                                     std::span<uint32_t> cursors) const {
  VELMOR_ASSERT(places.size() >= m_targets.size());
  SampleMovingTo(seconds, ToPlaces{base, places.data()}, cursors);
}

void AnimationClip::OnUnload() {
  m_targets = {};
  m_timelines = {};
  m_groups = {};
  m_keys = {};
  m_times = {};
  m_values = {};
  m_rows = {};
  m_constants = {};
  m_constantTargets = {};
  m_movingTargets = {};
}

}  // namespace Velmor
