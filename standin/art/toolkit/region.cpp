/*
 * Builds regions out of functions that capture their inputs by value, so a region does not depend
 * on the arguments that made it. Combining two regions merges the distance into one function but
 * keeps the list of border pieces, along which Shape later cuts.
 */
#include "standin/art/toolkit/region.h"

#include <algorithm>

namespace Standin::Art {
namespace {

Field Negated(Field field) {
  return [=](Vec3 p) { return -field(p); };
}

Field Mirrored(Field field) {
  return [=](Vec3 p) { return field({std::abs(p.x), p.y, p.z}); };
}

}  // namespace

Region operator!(Region a) {
  std::ranges::transform(a.sides, a.sides.begin(), Negated);
  return {Negated(a.distance), a.sides};
}

// The greater value is negative only where both are.
Region operator&(Region a, const Region& b) {
  a.sides.insert(a.sides.end(), b.sides.begin(), b.sides.end());
  return {[first = a.distance, second = b.distance](Vec3 p) { return std::max(first(p), second(p)); }, a.sides};
}

// A point is in either region unless it is outside both, so this reuses the two operators above.
Region operator|(Region a, const Region& b) { return !(!std::move(a) & !b); }

Region Beyond(Vec3 point, Vec3 direction) {
  // For Above(1), a point at y = 1.5 gives -0.5, inside.
  return {[point, normal = Unit(direction)](Vec3 p) { return glm::dot(point - p, normal); }};
}

Region Inside(Vec3 centre, Vec3 radii) {
  const float smallest = std::min({radii.x, radii.y, radii.z});
  // Scaling by the smallest radius turns the ratio into a length, exact along the shortest axis.
  return {[=](Vec3 p) { return (glm::length((p - centre) / radii) - 1) * smallest; }};
}

Region Stripes(float first, float width, float period) {
  // The remainder is the offset from the nearest band's centre. With width 0.2 and period 1 from
  // 0, y = 1.05 gives 0.05 - 0.1, inside.
  return {[=](Vec3 p) { return std::abs(std::remainder(p.y - first, period)) - width / 2; }};
}

Region Within(const Figure& figure) {
  Region region{[=](Vec3 p) { return DistanceFrom(figure, Vec2(p)); }, {}};
  for (size_t i = 0; i < figure.size(); ++i) {
    const Vec2 edge = figure[(i + 1) % figure.size()] - figure[i];
    // The left side of each edge is the inner one, because corners run counter-clockwise.
    region.sides.push_back(Beyond({figure[i], 0}, {-edge.y, edge.x, 0}).distance);
  }
  return region;
}

Region BothSides(const Region& right) {
  // Evaluating at |x| makes the left a copy of the right; what `right` covers left of x = 0 has no
  // effect.
  Region both{Mirrored(right.distance), right.sides};
  std::ranges::transform(both.sides, both.sides.begin(), Mirrored);
  return both;
}

}  // namespace Standin::Art
