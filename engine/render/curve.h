// Numbers and colours that change over time, as plain data. Keys are in rising order of time, and before the first
// and after the last the nearest holds.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields.h"

namespace Velmor {

/// A cubic through its keys. Without keys it is 0.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
    VELMOR_FIELDS(time, value, inSlope, outSlope)
  };

  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;

  std::vector<Key> keys;
  VELMOR_FIELDS(keys)
};

/// Colour and alpha each run straight from key to key. A new gradient is opaque white.
struct Gradient {
  struct ColorKey {
    float time = 0;
    Color color{1, 1, 1, 1};
    VELMOR_FIELDS(time, color)
  };
  struct AlphaKey {
    float time = 0;
    float alpha = 1;
    VELMOR_FIELDS(time, alpha)
  };

  /// From one colour at time 0 to another at time 1.
  static Gradient Between(const Color& start, const Color& end);

  Color Evaluate(float time) const;

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
  VELMOR_FIELDS(colorKeys, alphaKeys)
};

}  // namespace Velmor
