// The engine's maths, on GLM: 32-bit floats, metres, left-handed, y up, z forward. Angles are degrees.
// Vectors start as zero, quaternions and matrices as the identity, and `q * r` applies r first.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Velmor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Constructed as (w, x, y, z).
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline const Vec3 AXIS_X{1, 0, 0};  // Right.
inline const Vec3 AXIS_Y{0, 1, 0};  // Up.
inline const Vec3 AXIS_Z{0, 0, 1};  // Forward.

/// Unlike std::clamp, defined when `low` exceeds `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  if (value < low) return low;
  return value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
float Wrap(float value, float length);

/// Rounds half to even. Saturates at the ends of int; what is not a number gives 0.
int RoundToInt(double value);

/// Equal but for rounding errors.
bool NearlyEqual(float a, float b);

/// Closer than a squared distance of 1e-10.
template <glm::length_t N>
bool NearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::dot(a - b, a - b) < 1e-10f;
}

/// Zero for a length of 1e-5 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }

/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns z towards `forward`, with y as near to `up` as it can be. The identity for a zero direction.
Quat FacingRotation(const Vec3& forward, const Vec3& up = AXIS_Y);

/// The shortest turn from one direction to another.
Quat RotationBetween(const Vec3& from, const Vec3& to);

/// Along the shorter arc; `t` is clamped to [0, 1].
inline Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

/// The matrix that scales, then rotates, then translates.
inline Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

inline Vec3 MultiplyPoint(const Mat4& affine, const Vec3& point) { return affine * Vec4(point, 1); }
inline Vec3 MultiplyVector(const Mat4& affine, const Vec3& vector) { return affine * Vec4(vector, 0); }

struct Ray {
  Vec3 origin;
  Vec3 direction = AXIS_Z;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle, given by its lowest corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  /// Without width or height where they do not overlap.
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
  }
  bool Overlaps(const Rect& other) const {
    return x < other.Max().x && other.x < Max().x && y < other.Max().y && other.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty, and grows by what it is made to include.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  void Include(const Vec3& point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  /// The box around this one's image.
  Bounds Transformed(const Mat4& affine) const;
};

}  // namespace Velmor
