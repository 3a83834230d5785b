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

  /// Writes one value for each target. Before a track's first key and after its last, that key holds.
  void Sample(float seconds, std::span<Vec4> values) const;

protected:
  /// An unloaded clip drives nothing. It keeps its length, so that whoever waits for its events still gets them.
  void OnUnload() override;

private:
  /// Tracks with the same key times, which one search serves. A key's values lie side by side, in groups of four
  /// tracks whose x, y, z and w are each in lanes, so that four tracks are sampled at once.
  struct Timeline {
    std::vector<float> times;
    Interpolation interpolation;
    bool rotations;
    size_t trackCount;
    /// Rows of GroupCount() groups, the last one padded with zeros: one row for each key, or three if it is cubic.
    std::vector<LaneVectors> rows;

    size_t GroupCount() const { return (trackCount + LANES - 1) / LANES; }
    void Sample(float seconds, Vec4* values) const;
  };

  void AddTimeline(const std::vector<const Track*>& tracks);

  std::vector<Target> m_targets;
  std::vector<Timeline> m_timelines;
  float m_length = 0;
};

}  // namespace Velmor
