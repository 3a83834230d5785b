#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/error.h"

namespace Velmor {
namespace {

/// Rotations nearer than this, about 16 degrees, mix along the chord with no error that shows.
constexpr float NEAR_ROTATION = 0.99f;

/// The last key at or before `seconds` of a track's `times`, which end with one later than any; the first key when
/// `seconds` lies before it. `key` is where it was found last.
uint32_t FindKey(const float* times, uint32_t last, float seconds, uint32_t key) {
  // Played forwards, a track is most often at its next key.
  if (key < last && times[key + 1] <= seconds && seconds < times[key + 2]) return key + 1;
  if (!(seconds >= times[0])) return 0;
  return static_cast<uint32_t>(std::upper_bound(times, times + last + 1, seconds) - times - 1);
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

/// UnitRotation, in every lane.
LaneVectors UnitRotations(const LaneVectors& rotations) {
  const Lanes squared = Dot(rotations, rotations);
  const LaneMask turns = squared > 1e-12f;
  const Lanes scale = Select(turns, ReciprocalSquareRoot(squared), Lanes(0));
  return {rotations.x * scale, rotations.y * scale, rotations.z * scale, Select(turns, rotations.w * scale, 1)};
}

}  // namespace

AnimationClip::AnimationClip(std::string clipName, const std::vector<Track>& tracks) {
  name = std::move(clipName);
  // A track that holds one value is kept as one key, which is cheaper to sample.
  std::vector<Track> still;
  still.reserve(tracks.size());
  std::map<std::pair<Interpolation, bool>, std::vector<const Track*>> bands;
  for (const Track& track : tracks) {
    if (track.times.empty() || track.values.size() != track.times.size() * track.FloatsPerKey()) {
      throw std::invalid_argument("Clip " + name + ": the keys of \"" + track.path + "\" do not fit their times");
    }
    m_length = std::max(m_length, track.times.back());
    const Track* kept = &track;
    const size_t width = track.Width();
    const bool holds =
        track.interpolation != Interpolation::Cubic &&
        std::equal(track.values.begin() + static_cast<ptrdiff_t>(width), track.values.end(), track.values.begin());
    if (holds && track.times.size() > 1) {
      Track& one = still.emplace_back(track);
      one.times.resize(1);
      one.values.resize(width);
      kept = &one;
    }
    bands[{track.interpolation, track.property == TrackProperty::Rotation}].push_back(kept);
  }
  for (const auto& [kind, band] : bands) {
    // Tracks with the same times, four at a time, and the rest together.
    std::map<std::vector<float>, std::vector<const Track*>> byTimes;
    for (const Track* track : band) byTimes[track->times].push_back(track);
    std::vector<const Track*> loose;
    for (const auto& [times, same] : byTimes) {
      const size_t whole = same.size() / LANES * LANES;
      for (size_t first = 0; first < whole; first += LANES) AddGroup({&same[first], LANES}, true);
      loose.insert(loose.end(), same.begin() + static_cast<ptrdiff_t>(whole), same.end());
    }
    for (size_t first = 0; first < loose.size(); first += LANES) {
      AddGroup({&loose[first], std::min<size_t>(LANES, loose.size() - first)}, false);
    }
  }
}

uint32_t AnimationClip::AddTimes(const std::vector<float>& times) {
  const auto at = static_cast<uint32_t>(m_times.size());
  m_times.insert(m_times.end(), times.begin(), times.end());
  m_times.push_back(std::numeric_limits<float>::infinity());
  return at;
}

void AnimationClip::AddGroup(std::span<const Track* const> tracks, bool inStep) {
  const Track& first = *tracks.front();
  const bool cubic = first.interpolation == Interpolation::Cubic;
  const auto last = static_cast<uint32_t>(first.times.size() - 1);
  Group group{first.interpolation, first.property == TrackProperty::Rotation, inStep,
              static_cast<uint32_t>(m_targets.size()), static_cast<uint32_t>(tracks.size())};
  if (inStep)
    group = {group.interpolation, group.rotations,       true, group.first,
             group.count,         AddTimes(first.times), last, static_cast<uint32_t>(m_rows.size())};
  const size_t perKey = cubic ? 3 : 1;
  if (inStep) m_rows.resize(m_rows.size() + (first.times.size() + 1) * perKey, LaneVectors{});

  for (size_t lane = 0; lane < tracks.size(); ++lane) {
    const Track& track = *tracks[lane];
    m_targets.push_back({track.path, track.property, track.shape});
    Keys& keys = m_keys.emplace_back();
    if (!inStep)
      keys = {AddTimes(track.times), static_cast<uint32_t>(m_values.size()),
              static_cast<uint32_t>(track.times.size() - 1)};

    const bool takesShortWay = group.rotations && track.interpolation == Interpolation::Linear;
    const size_t width = track.Width();
    const size_t rowCount = track.values.size() / width;
    Vec4 previous(0);
    for (size_t row = 0; row <= rowCount + perKey - 1; ++row) {
      // After the last key, a copy of it.
      const size_t from = row < rowCount ? row : row - perKey;
      Vec4 value(0);
      std::memcpy(&value, &track.values[from * width], width * sizeof(float));
      if (takesShortWay && glm::dot(previous, value) < 0) value = -value;
      if (row < rowCount) previous = value;
      if (!inStep) {
        m_values.push_back(value);
        continue;
      }
      LaneVectors& lanes = m_rows[group.rows + row];
      lanes.x[lane] = value.x;
      lanes.y[lane] = value.y;
      lanes.z[lane] = value.z;
      lanes.w[lane] = value.w;
    }
  }
  m_groups.push_back(group);
}

[[gnu::always_inline]] inline void AnimationClip::Sample(const Group& group, float seconds, Vec4* values,
                                                         uint32_t* cursors, Found& found) const {
  const uint32_t first = group.first;
  const uint32_t count = group.count;
  const bool cubic = group.interpolation == Interpolation::Cubic;
  const uint32_t perKey = cubic ? 3 : 1;
  // Each lane's key, or its value if it is cubic, and their times. The next values (a cubic's slopes, then the next
  // key) are read only where they are needed.
  const LaneVectors* row = nullptr;
  const Vec4* keys[LANES];
  Lanes start;
  Lanes end;
  bool lastKey = false;
  Lanes t;
  if (group.inStep) {
    if (group.times != found.times) {
      const float* times = &m_times[group.times];
      uint32_t key = cursors[first];
      if (!(times[key] <= seconds && seconds < times[key + 1])) [[unlikely]]
        key = cursors[first] = FindKey(times, group.last, seconds, key);
      found = {group.times, key, times[key], times[key + 1],
               std::clamp((seconds - times[key]) / (times[key + 1] - times[key]), 0.0f, 1.0f)};
    }
    start = found.start;
    end = found.end;
    t = found.share;
    lastKey = found.key == group.last;
    row = &m_rows[group.rows + perKey * found.key + (cubic ? 1 : 0)];
  } else {
    // Lanes past the group's end repeat its last track, and are not given.
    for (uint32_t lane = 0; lane < LANES; ++lane) {
      const uint32_t track = first + std::min(lane, count - 1);
      const Keys& where = m_keys[track];
      const float* times = &m_times[where.times];
      uint32_t key = cursors[track];
      if (!(times[key] <= seconds && seconds < times[key + 1])) [[unlikely]]
        key = cursors[track] = FindKey(times, where.last, seconds, key);
      start[lane] = times[key];
      end[lane] = times[key + 1];
      keys[lane] = &m_values[where.values + perKey * key + (cubic ? 1 : 0)];
    }
    // Before the first key, and between the last and the one later than any, a track stays at its key.
    t = (seconds - start) / (end - start);
    t = Select(t > 0, t, 0);
    t = Select(t < 1, t, 1);
  }
  const auto at = [&](uint32_t offset) { return row ? row[offset] : Gather(keys, offset); };
  const LaneVectors from = at(0);

  const auto give = [&](const LaneVectors& lanes) {
    const LaneVectors rows = Transposed(lanes.x, lanes.y, lanes.z, lanes.w);
    const Lanes* row = &rows.x;
    if (count == LANES) [[likely]] {
      std::memcpy(&values[first], &rows, sizeof rows);
      return;
    }
    for (uint32_t lane = 0; lane < count; ++lane) std::memcpy(&values[first + lane], &row[lane], sizeof(Vec4));
  };
  // A group in step at its last key, which one that holds is, stays there.
  if (group.interpolation == Interpolation::Step || lastKey) return give(from);

  if (cubic) {
    const LaneVectors slopeOut = at(1);
    const LaneVectors slopeIn = at(2);
    const LaneVectors to = at(3);
    const Lanes finiteSpan = Select(end < std::numeric_limits<float>::infinity(), end - start, 0);
    const Lanes eased = t * t * (3 - 2 * t);
    const Lanes outWeight = finiteSpan * t * (1 - t) * (1 - t);
    const Lanes inWeight = finiteSpan * t * t * (t - 1);
    const LaneVectors mixed = Mix(from, to, eased);
    const LaneVectors value{mixed.x + slopeOut.x * outWeight + slopeIn.x * inWeight,
                            mixed.y + slopeOut.y * outWeight + slopeIn.y * inWeight,
                            mixed.z + slopeOut.z * outWeight + slopeIn.z * inWeight,
                            mixed.w + slopeOut.w * outWeight + slopeIn.w * inWeight};
    return give(group.rotations ? UnitRotations(value) : value);
  }

  const LaneVectors to = at(1);
  if (!group.rotations) return give(Mix(from, to, t));
  // Along the chord, as MixRotations does for rotations near each other; the rare lanes of others apart.
  give(UnitRotations(Mix(from, to, t)));
  const LaneMask far = Dot(from, to) <= NEAR_ROTATION;
  if (!Any(far)) [[likely]]
    return;
  for (uint32_t lane = 0; lane < count; ++lane) {
    if (far[lane]) values[first + lane] = MixRotations(Lane(from, lane), Lane(to, lane), t[lane]);
  }
}

void AnimationClip::Sample(float seconds, std::span<Vec4> values) const {
  std::vector<uint32_t> cursors(m_targets.size());
  Sample(seconds, values, cursors);
}

void AnimationClip::Sample(float seconds, std::span<Vec4> values, std::span<uint32_t> cursors) const {
  VELMOR_ASSERT(values.size() >= m_targets.size() && cursors.size() >= m_targets.size());
  Found found;
  for (const Group& group : m_groups) Sample(group, seconds, values.data(), cursors.data(), found);
}

void AnimationClip::OnUnload() {
  m_targets = {};
  m_groups = {};
  m_keys = {};
  m_times = {};
  m_values = {};
  m_rows = {};
}

}  // namespace Velmor
