/*
 * Makes closed polygons around the origin and measures how far a point is from one. The last
 * corner joins the first without being repeated. Star and Flower vary a radius through Polar,
 * while Oval scales the points of Round.
 */
#include "standin/art/toolkit/figure.h"

#include <functional>

namespace Standin::Art {
namespace {

// The added quarter turn puts the first corner at the top: 0 turns gives (0, radius).
Figure Polar(int corners, const std::function<float(float turns)>& radius) {
  Figure figure;
  for (int i = 0; i < corners; ++i) {
    const float turns = static_cast<float>(i) / corners;
    figure.push_back(Round(turns + 0.25f) * radius(turns));
  }
  return figure;
}

}  // namespace

// Scales the circle's point until |x|^power + |y|^power is 1. Boxiness 0 means power 2, the
// circle; 1 means power 10, whose diagonal reaches about 0.93 on both axes. Whole turns are
// dropped, so 1 gives exactly the point of 0 and outlines close.
Vec2 Round(float turns, float boxiness) {
  const float angle = (turns - std::floor(turns)) * TURN;
  const Vec2 point{std::cos(angle), std::sin(angle)};
  if (boxiness == 0) return point;
  const float power = 2 / (1 - 0.8f * boxiness);
  return point / std::pow(std::pow(std::abs(point.x), power) + std::pow(std::abs(point.y), power), 1 / power);
}

Figure Oval(Vec2 radii, float boxiness, int corners) {
  Figure figure;
  for (int i = 0; i < corners; ++i) figure.push_back(Round(static_cast<float>(i) / corners, boxiness) * radii);
  return figure;
}

Figure Star(float radius, int points, float waist) {
  return Polar(points * 2,
               [&](float turns) { return std::lround(turns * points * 2) % 2 == 0 ? radius : radius * waist; });
}

Figure Heart(float radius) {
  Figure figure;
  // The notch is at 0 degrees, at 0.375 of the radius, and the tip at 180 degrees, at minus the
  // radius.
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const float sine = Sin(degrees);
    const float y = 13 * Cos(degrees) - 5 * Cos(2 * degrees) - 2 * Cos(3 * degrees) - Cos(4 * degrees);
    figure.push_back(Vec2(-sine * sine * sine, (y + 1) / 16) * radius);
  }
  return figure;
}

Figure Flower(float radius, int petals) {
  return Polar(petals * 6, [&](float turns) {
    const float petal = std::sqrt(std::abs(Cos(turns * petals * 180)));
    return radius * (0.5f + 0.5f * petal);
  });
}

// Neighbouring corners must differ, because the squared length of an edge is a divisor. An empty
// figure is infinitely far away.
float DistanceFrom(const Figure& figure, Vec2 point) {
  float nearest = INFINITY;
  bool inside = false;
  for (size_t i = 0; i < figure.size(); ++i) {
    const Vec2 from = figure[i], to = figure[(i + 1) % figure.size()];
    const Vec2 edge = to - from, offset = point - from;
    const float along = Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
    nearest = std::min(nearest, glm::distance(offset, edge * along));
    // Counts the edges that a ray towards +x crosses; an odd number means inside. The first test
    // also rules out level edges, so edge.y is not 0 in the division.
    if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

}  // namespace Standin::Art
