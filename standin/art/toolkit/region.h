// A part of space, to cut or paint a shape by. It is a function that is negative inside and grows about as fast as the
// distance from the border. Regions combine with &, | and !.

#pragma once

#include <algorithm>
#include <functional>

#include "standin/art/toolkit/figure.h"

namespace Standin::Art {

struct Region {
  std::function<float(Vec3)> distance;
};

inline Region operator!(Region a) {
  return {[=](Vec3 p) { return -a.distance(p); }};
}
inline Region operator&(Region a, Region b) {
  return {[=](Vec3 p) { return std::max(a.distance(p), b.distance(p)); }};
}
inline Region operator|(Region a, Region b) {
  return {[=](Vec3 p) { return std::min(a.distance(p), b.distance(p)); }};
}

// The side of a plane through `point` that `direction` points to.
inline Region Beyond(Vec3 point, Vec3 direction) {
  return {[point, normal = Unit(direction)](Vec3 p) { return glm::dot(point - p, normal); }};
}
inline Region Above(float y) { return Beyond(y * kY, kY); }
inline Region Below(float y) { return !Above(y); }
inline Region InFront(float z = 0) { return Beyond(z * kZ, kZ); }

inline Region Inside(Vec3 centre, Vec3 radii) {
  const float smallest = std::min({radii.x, radii.y, radii.z});
  return {[=](Vec3 p) { return (glm::length((p - centre) / radii) - 1) * smallest; }};
}

// Level bands of `width`, one every `period`, one of them centred on y = `first`.
inline Region Stripes(float first, float width, float period) {
  return {[=](Vec3 p) { return std::abs(std::remainder(p.y - first, period)) - width / 2; }};
}

// What lies before and behind a figure drawn in the xy plane.
inline Region Within(Figure figure) {
  return {[figure = std::move(figure)](Vec3 p) { return DistanceFrom(figure, Vec2(p)); }};
}

// The part of a region that is on the right of x = 0, and its mirror image.
inline Region BothSides(Region right) {
  return {[=](Vec3 p) { return right.distance({std::abs(p.x), p.y, p.z}); }};
}

}  // namespace Standin::Art
