// The few functions that modelling code uses on every other line.

#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Standin::Art {

using namespace Velmor;

inline constexpr float TURN = 2 * PI;

using Path = std::vector<Vec3>;

inline float Length(const Path& path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

// 0 at `from` and 1 at `to`, easing in and out. Either may be the greater.
inline float Ramp(float from, float to, float value) {
  const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// 1 at 0, falling smoothly to 0 at a distance of 1.
inline float Bump(float distance) { return Ramp(1, 0, std::abs(distance)); }

inline float Sin(float degrees) { return std::sin(glm::radians(degrees)); }
inline float Cos(float degrees) { return std::cos(glm::radians(degrees)); }

inline Quat About(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Zero stays zero.
inline Vec3 Unit(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-20f ? vector / length : Vec3(0);
}

constexpr Vec3 Rgb(uint32_t hex) { return Vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.0f; }

// A number from -1 to 1 that looks random and is always the same for one seed.
inline float Jitter(int seed) {
  uint32_t bits = static_cast<uint32_t>(seed + 1) * 0x9e3779b9u;
  bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  return static_cast<float>(bits >> 16) / 32767.5f - 1;
}

// The smooth curve through evenly spaced `keys`, from t = 0 at the first to t = 1 at the last.
template <class T>
T Spline(const std::vector<T>& keys, float t) {
  const int last = static_cast<int>(keys.size()) - 1;
  if (last == 0) return keys[0];
  const int i = glm::clamp(static_cast<int>(t * last), 0, last - 1);
  const float s = t * last - i;
  const T from = keys[i], to = keys[i + 1];
  const T leaving = i > 0 ? (to - keys[i - 1]) * 0.5f : to - from;
  const T arriving = i + 1 < last ? (keys[i + 2] - from) * 0.5f : to - from;
  return from + (to - from) * (s * s * (3 - 2 * s)) + leaving * (s * (s - 1) * (s - 1)) + arriving * (s * s * (s - 1));
}

}  // namespace Standin::Art
