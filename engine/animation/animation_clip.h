// A motion: tracks that move nodes and weigh blend shapes, found by path. A clip never changes, so
// any number of animators share it; events and looping belong to each animator. It can be built on
// any thread.
#pragma once

#include <cmath>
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

  /// Writes one value for each target. Before a track's first key and after its last, that key holds. `cursors` has
  /// an entry for each target, zero at first, which whoever samples the clip keeps from one call to the next: where
  /// each track's keys were found, and so where the next call looks first.
  void Sample(float seconds, std::span<Vec4> values, std::span<uint32_t> cursors) const;
  /// Once, with no cursors kept.
  void Sample(float seconds, std::span<Vec4> values) const;

protected:
  /// An unloaded clip drives nothing. It keeps its length, so that whoever waits for its events still gets them.
  void OnUnload() override;

private:
  /// Up to LANES tracks of one interpolation, rotations or not, sampled side by side. Tracks with the same key times
  /// go in step, four to a group, with their keys in lanes; the rest go four to a group whatever their times, each
  /// with a cursor of its own.
  struct Group {
    Interpolation interpolation;
    bool rotations;
    bool inStep;
    uint32_t first;
    uint32_t count;
    /// In step: where the times lie in m_times, the index of the last key, and where the keys lie in m_rows.
    uint32_t times = 0;
    uint32_t last = 0;
    uint32_t rows = 0;
  };

  /// Where the keys of a track that is not in step lie in m_times and m_values.
  struct Keys {
    uint32_t times = 0;
    uint32_t values = 0;
    uint32_t last = 0;
  };

  void AddGroup(std::span<const Track* const> tracks, bool inStep);
  /// Appends the times, and one later than any, so that every time from the first key on lies between two keys.
  uint32_t AddTimes(const std::vector<float>& times);
  /// The key that groups in step last found, which those that follow with the same times share.
  struct Found {
    uint32_t times = UINT32_MAX;
    uint32_t key = 0;
    float start = 0;
    float end = 0;
    /// How far from the key to the next.
    float share = 0;
  };
  void Sample(const Group& group, float seconds, Vec4* values, uint32_t* cursors, Found& found) const;

  std::vector<Target> m_targets;
  std::vector<Group> m_groups;
  /// For each target.
  std::vector<Keys> m_keys;
  std::vector<float> m_times;
  /// The keys of tracks that are not in step: for each key x, y, z and w, or x, y and z and a zero, or a shape's
  /// weight and three zeros; a cubic key has its slope before it, its value and its slope after it. After the last
  /// key, a copy of it.
  std::vector<Vec4> m_values;
  /// The keys of groups in step, as m_values has them, in lanes.
  std::vector<LaneVectors> m_rows;
  float m_length = 0;
};

}  // namespace Velmor
