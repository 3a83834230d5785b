/*
 * Scalar, rotation and bounds helpers on top of glm. Euler and axis angles are in degrees outside
 * and radians inside, and a direction that normalizes to zero selects a fallback.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/to_integer.h"

namespace Velmor {
namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
  return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? AXIS_Y : AXIS_Z, direction));
}

}  // namespace

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // -90 in a length of 360 gives 270. A tiny negative value can round up to the length itself,
  // which must read as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(double value) { return ToInteger<int>(std::nearbyint(value)); }

bool NearlyEqual(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Quat FromEuler(const Vec3& degrees) {
  // The rightmost turn applies first: z, then x, then y. ToEuler takes apart this very order, so
  // the two must change together.
  return AngleAxis(degrees.y, AXIS_Y) * AngleAxis(degrees.x, AXIS_X) * AngleAxis(degrees.z, AXIS_Z);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double cosPitch = std::hypot(axes[2].x, axes[2].z);
  glm::dvec3 angles(std::atan2(-axes[2].y, cosPitch), 0, 0);
  if (cosPitch > 1e-5) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {  // Straight up or down, y and z turn about the same axis: y takes it all.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // A rounding error below zero reads as 0, not as 359.99997.
  const auto wrap = [](double angle) { return std::abs(angle) < 1e-4 ? 0 : Wrap(static_cast<float>(angle), 360); };
  const glm::dvec3 degrees = glm::degrees(angles);
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FacingRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // With up along forward the cross product is zero and up settles no roll, so the shortest turn
  // is used.
  if (x == Vec3(0)) return RotationBetween(AXIS_Z, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // These parts are in the ratio of the half angle's cosine and sine, so normalizing is enough.
  // For opposite vectors both vanish, hence the branch above.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Bounds Bounds::Transformed(const Mat4& affine) const {
  if (IsEmpty()) return {};
  // Absolute columns add up what each axis contributes: a cube of side 2 turned 45 degrees about z
  // becomes about 2.83 wide in x and y.
  const glm::mat3 spread(glm::abs(Vec3(affine[0])), glm::abs(Vec3(affine[1])), glm::abs(Vec3(affine[2])));
  return Around(MultiplyPoint(affine, Center()), spread * Size());
}

}  // namespace Velmor
