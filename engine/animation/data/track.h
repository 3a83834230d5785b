// The keys of one animated value. Plain data: a bundle carries tracks, and a clip owns them.
#pragma once

#include <string>
#include <vector>

namespace Velmor {

enum class TrackProperty { Position, Rotation, Scale, Shape };

enum class Interpolation { Linear, Step, Cubic };

struct Track {
  /// Node names from the animator's node down, joined by '/'. Empty for that node itself.
  std::string path;
  TrackProperty property = TrackProperty::Position;
  /// The blend shape that a Shape track weighs, from 0 to 100.
  std::string shape;
  Interpolation interpolation = Interpolation::Linear;
  /// Seconds, from 0 up, each later than the one before. At least one.
  std::vector<float> times;
  /// Width() floats a key; rotations are x, y, z, w. A cubic key has three such groups: the slope
  /// before it, the value, and the slope after it.
  std::vector<float> values;

  size_t Width() const { return property == TrackProperty::Shape ? 1 : property == TrackProperty::Rotation ? 4 : 3; }
  size_t FloatsPerKey() const { return Width() * (interpolation == Interpolation::Cubic ? 3 : 1); }

  bool operator==(const Track&) const = default;
};

}  // namespace Velmor
