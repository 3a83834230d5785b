// A motion: tracks that move nodes and weigh blend shapes, found by path. A clip never changes, so
// any number of animators share it; events and looping belong to each animator. It can be built on
// any thread.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/data/track.h"
#include "engine/core/asset.h"
#include "engine/core/lanes.h"
#include "engine/core/math.h"

namespace Velmor {

/// A sum of rotations, held as x, y, z, w, made a rotation again.
inline Vec4 UnitRotation(Vec4 rotation) {
  const float squared = glm::dot(rotation, rotation);
  return squared > 1e-12f ? rotation * (1 / std::sqrt(squared)) : Vec4(0, 0, 0, 1);
}

class AnimationClip : public Asset {
public:
  /// What one track drives.
  struct Target {
    std::string path;
    TrackProperty property;
    std::string shape;
  };

  /// Throws std::invalid_argument for a track without keys, or whose values do not fit its times.
  AnimationClip(std::string clipName, const std::vector<Track>& tracks);

  /// Seconds to the last key.
  float Length() const { return m_length; }
  /// Not in the order of the tracks that were given.
  std::span<const Target> Targets() const { return m_targets; }
  /// The indices of the targets that move, and of those that hold one value for ever, Constants().
  std::span<const uint32_t> MovingTargets() const { return m_movingTargets; }
  std::span<const uint32_t> ConstantTargets() const { return m_constantTargets; }
  std::span<const Vec4> Constants() const { return m_constants; }

  /// Writes one value for each target. Before a track's first key and after its last, that key holds. `cursors` has
  /// an entry for each target, zero at first, which whoever samples the clip keeps from one call to the next: where
  /// each track's keys were found, and so where the next call looks first.
  void Sample(float seconds, std::span<Vec4> values, std::span<uint32_t> cursors) const;
  /// Once, with no cursors kept.
  void Sample(float seconds, std::span<Vec4> values) const;
  /// Sample, of the targets that move alone.
  void SampleMoving(float seconds, std::span<Vec4> values, std::span<uint32_t> cursors) const;
  /// SampleMoving, straight into memory: each target that moves, a rotation, position or scale, has its x, y, z and
  /// (for a rotation) w written to `base` plus `places[target]` floats. Each other entry of `places` is unused.
  void SampleMovingInto(float seconds, std::byte* base, std::span<const uint32_t> places,
                        std::span<uint32_t> cursors) const;

protected:
  /// An unloaded clip drives nothing. It keeps its length, so that whoever waits for its events still gets them.
  void OnUnload() override;

private:
  /// Two or more tracks of one interpolation, rotations or not, and the same key times, which one search serves.
  /// Their keys lie in m_rows, in groups of four tracks whose x, y, z and w are each in lanes: one row of GroupCount()
  /// groups for each key, or three if it is cubic, the last group padded with zeros.
  struct Timeline {
    Interpolation interpolation;
    bool rotations;
    uint32_t first;
    uint32_t count;
    /// Where the times lie in m_times, and the index of the last key.
    uint32_t times;
    uint32_t last;
    uint32_t rows;

    size_t GroupCount() const { return (count + LANES - 1) / LANES; }
  };

  /// Up to LANES other tracks of one interpolation, rotations or not, sampled side by side whatever their times, each
  /// with a cursor of its own.
  struct Group {
    Interpolation interpolation;
    bool rotations;
    uint32_t first;
    uint32_t count;
  };

  /// Where the keys of a track in a group lie in m_times and m_values.
  struct Keys {
    uint32_t times = 0;
    uint32_t values = 0;
    uint32_t last = 0;
  };

  /// Appends the times, and one later than any, so that every time from the first key on lies between two keys.
  uint32_t AddTimes(const std::vector<float>& times);
  /// Adds the track's target and gives each of its rows of values, turned the short way round where it matters.
  void AddKeys(const Track& track, const std::function<void(size_t row, const Vec4& value)>& add);
  void AddTimeline(std::span<const Track* const> tracks);
  void AddGroup(std::span<const Track* const> tracks);
  /// Tracks that hold one value. Where they would go in lanes whatever their times, a rotation is made one again there.
  void AddConstants(std::span<const Track* const> tracks, bool inLanes);
  struct ToValues;
  struct ToPlaces;

  /// `out(target, value, rotation)` takes each value. A timeline keeps one cursor, the first of its tracks'.
  template <class Out>
  void SampleMovingTo(float seconds, const Out& out, std::span<uint32_t> cursors) const;
  template <class Out>
  void Sample(const Timeline& timeline, float seconds, const Out& out, uint32_t& cursor) const;
  template <class Out>
  void Sample(const Group& group, float seconds, const Out& out, uint32_t* cursors) const;

  std::vector<Target> m_targets;
  std::vector<Timeline> m_timelines;
  std::vector<Group> m_groups;
  /// For each target; those of timelines leave theirs empty.
  std::vector<Keys> m_keys;
  std::vector<float> m_times;
  /// The keys of the groups' tracks: for each key x, y, z and w, or x, y and z and a zero, or a shape's weight and
  /// three zeros; a cubic key has its slope before it, its value and its slope after it. After the last key, a copy
  /// of it.
  std::vector<Vec4> m_values;
  std::vector<LaneVectors> m_rows;
  std::vector<Vec4> m_constants;
  std::vector<uint32_t> m_constantTargets;
  std::vector<uint32_t> m_movingTargets;
  float m_length = 0;
};

}  // namespace Velmor
