/*
 * Builds shapes by mapping a grid of u and v to points in space. Ball, Block, Loft and Cushion
 * hand such a mapping to Sheet, while Tube and Piping first lay out cross-sections that Skin joins
 * through Sheet. Sheet makes the triangles and smooth normals, and Block then replaces its
 * normals. Applique instead bends a finished shape onto another by casting rays at it.
 */
#include "standin/art/toolkit/primitives.h"

#include <stdexcept>

namespace Standin::Art {
namespace {

// Recovers the row or column number from the fraction that Sheet passes. Rounding matters, since
// the product can come out just below the whole number.
int Step(float t, int steps) { return static_cast<int>(std::lround(t * steps)); }

/// A cross-section of a tube.
struct Section {
  Vec3 centre;
  // Both directions have length 1 and are at right angles, so that their cross product is the
  // sideways axis.
  Vec3 forward;
  Vec3 up;
  float radius;
};

// Removes from `hint` its part along `direction`, which must have length 1. If almost nothing is
// left, the two are parallel and another axis is used.
Vec3 Perpendicular(Vec3 hint, Vec3 direction) {
  const Vec3 rest = hint - direction * glm::dot(hint, direction);
  return Unit(glm::length(rest) > 1e-3f ? rest : glm::cross(direction, Unit({1, 2, 3})));
}

// `flatness` squeezes the section along its up axis alone. The front faces outwards as long as the
// sections follow one another along `forward`.
Shape Skin(const std::vector<Section>& sections, int sides, float flatness) {
  const int rows = static_cast<int>(sections.size()) - 1;
  return Sheet(sides, rows, [&](float u, float v) {
    const Section& section = sections[Step(v, rows)];
    const Vec2 round = Round(u) * section.radius;
    return section.centre + glm::cross(section.up, section.forward) * round.x + section.up * (round.y * flatness);
  });
}

/// The point `share` of the way round a loop, by length.
Vec3 Along(const Path& loop, float share) {
  const auto side = [&](size_t i) { return glm::distance(loop[i], loop[(i + 1) % loop.size()]); };
  // Length leaves out the side from the last point back to the first, so it is added here.
  float left = (Length(loop) + side(loop.size() - 1)) * share;
  for (size_t i = 0; i < loop.size(); left -= side(i++)) {
    if (left < side(i)) return glm::mix(loop[i], loop[(i + 1) % loop.size()], left / side(i));
  }
  // Reached when rounding leaves a remainder at the very end of the loop.
  return loop[0];
}

}  // namespace

// Both counts must be at least 1, as they are divisors. On a closed surface the first and last
// columns lie on the same places but remain separate vertices; Smooth gives them one normal.
Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& at) {
  Shape shape;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      shape.vertices.push_back({at(static_cast<float>(column) / columns, static_cast<float>(row) / rows)});
    }
  }
  // Where a row shrinks to a point, half of its triangles vanish.
  const std::vector<int> welds = shape.Welds();
  const auto add = [&](int a, int b, int c) {
    if (welds[a] != welds[b] && welds[b] != welds[c] && welds[c] != welds[a]) shape.triangles.push_back({a, b, c});
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int below = row * (columns + 1) + column, above = below + columns + 1;
      add(below, below + 1, above + 1);
      add(below, above + 1, above);
    }
  }
  return shape.Smooth();
}

Shape Ball(Vec3 centre, Vec3 radii, float boxiness, int sides) {
  return Sheet(sides, sides * 5 / 8, [&](float u, float v) {
    // The second angle runs from three quarters of a turn, the bottom, through 0 at the equator to
    // a quarter, the top.
    const Vec2 around = Round(u, boxiness), up = Round(v / 2 + 0.75f, boxiness);
    return centre + radii * Vec3(around.y * up.x, up.y, around.x * up.x);
  });
}

// Each entry of `rounding` must be above 0, because the normals divide by its square, and no more
// than that of `halfSize`.
Shape Block(Vec3 centre, Vec3 halfSize, Vec3 rounding) {
  // A ball whose eighths are pulled apart. The first and the last row close the bottom and the top.
  const int steps = Clamp(2 + static_cast<int>(40 * std::max(rounding.x, rounding.z)), 2, 8);
  // Each quarter has its own columns for both 0 and 90 degrees, so the gap to the next quarter
  // forms a flat wall. A rounding of 0.06 gives 4 steps, hence 20 columns and 11 rows.
  const int columns = 4 * (steps + 1), rows = 2 * (steps + 1) + 1;
  Shape block = Sheet(columns, rows, [&](float u, float v) {
    // The last column wraps to column 0, which closes the box.
    const int column = Step(u, columns) % columns, row = Step(v, rows), quarter = column / (steps + 1);
    const bool upper = row > steps + 1;
    if (row == 0 || row == rows) return centre + AXIS_Y * (upper ? halfSize.y : -halfSize.y);
    // With 4 steps, rows 1 to 5 climb from -90 to 0 degrees and rows 6 to 10 from 0 to 90. The
    // step from row 5 to 6 is the upright wall.
    const float around = 90.0f * (column - quarter) / steps, up = 90.0f * (row - (upper ? 2 : 1)) / steps - 90;
    const Vec3 corner{quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter % 3 == 0 ? 1 : -1};
    return centre + corner * (halfSize - rounding) +
           rounding * Vec3(Sin(around) * Cos(up), Sin(up), Cos(around) * Cos(up));
  });
  // Averaged normals would make the flat faces look curved. These follow the ellipsoid at the
  // corners, and on a face they point straight out, since the clamp removes the part along the
  // face.
  for (Vertex& vertex : block.vertices) {
    const Vec3 offset = vertex.position - centre;
    vertex.normal =
        Unit((offset - glm::clamp(offset, rounding - halfSize, halfSize - rounding)) / (rounding * rounding));
  }
  return block;
}

// Needs at least two rings. With 4 rings and 2 steps there are 6 rows, and every second one falls
// exactly on a ring.
Shape Loft(const std::vector<Ring>& rings, LoftStyle style) {
  std::vector<Vec4> keys;
  for (const Ring& ring : rings) keys.emplace_back(ring.width, ring.y, ring.depth, ring.z);
  return Sheet(style.sides, style.steps * (static_cast<int>(rings.size()) - 1), [&](float u, float v) {
    const Vec4 ring = Spline(keys, v);
    const Vec2 around = Round(u, style.boxiness);
    return Vec3(around.y * ring.x, ring.y, around.x * ring.z + ring.w);
  });
}

Shape Tube(const Path& path, const std::vector<float>& radii, const TubeStyle& style) {
  std::vector<Section> sections;
  Vec3 up = AXIS_Z;
  for (int row = 0; row <= style.rows; ++row) {
    const float t = static_cast<float>(row) / style.rows;
    const Vec3 centre = Spline(path, t);
    const Vec3 forward = Unit(Spline(path, std::min(t + 0.01f, 1.0f)) - Spline(path, std::max(t - 0.01f, 0.0f)));
    // Without `facing`, the previous row's up axis is the hint, which carries the orientation
    // along the tube with little twist.
    up = Perpendicular(style.facing ? style.facing(centre) : up, forward);
    // The curve through the radii can dip below 0 between its keys.
    sections.push_back({centre, forward, up, std::max(Spline(radii, t), 0.0f)});
  }

  // Shifts a copy of an end section outwards while shrinking it. At 45 degrees the radius is about
  // 0.71 of the end's, and at 90 it is 0, which closes the tube.
  const auto dome = [&](Section end, float degrees) {
    end.centre += end.forward * (end.radius * style.flatness * Sin(degrees));
    end.radius *= std::max(Cos(degrees), 0.0f);
    return end;
  };
  // These are copies, because the insertions below move the elements.
  const Section first = sections.front(), last = sections.back();
  if (first.radius > 0) sections.insert(sections.begin(), {dome(first, -90), dome(first, -45)});
  if (last.radius > 0) sections.insert(sections.end(), {dome(last, 45), dome(last, 90)});
  return Skin(sections, style.sides, style.flatness);
}

Shape Piping(const Path& loop, float radius, int rows, float pinch) {
  Path points;
  for (int row = 0; row < rows; ++row) points.push_back(Along(loop, static_cast<float>(row) / rows));
  Vec3 axis(0);
  // The sum of these products is perpendicular to the loop as a whole, wherever the loop lies, and
  // gives a steady up hint.
  for (int row = 0; row < rows; ++row) axis += glm::cross(points[row], points[(row + 1) % rows]);

  std::vector<Section> sections;
  for (int row = 0; row <= rows; ++row) {
    const Vec3 forward = Unit(points[(row + 1) % rows] - points[(row + rows - 1) % rows]);
    // The last row counts as row 0, so both ends of the cord match. An even braid needs a multiple
    // of 3 rows.
    const float pinched = row % rows % 3 == 0 ? radius * (1 - pinch) : radius;
    sections.push_back({points[row % rows], forward, Perpendicular(Unit(axis), forward), pinched});
  }
  return Skin(sections, 6, 1);
}

Shape Cushion(const Figure& figure, float thickness) {
  const int corners = static_cast<int>(figure.size());
  return Sheet(corners, 3, [&](float u, float v) {
    // Share of the outline and of the thickness for each row, from the rim at z = 0 to the single
    // point in the middle.
    constexpr Vec2 PROFILE[] = {{1, 0}, {0.9f, 0.65f}, {0.55f, 0.95f}, {0, 1}};
    const Vec2 profile = PROFILE[Step(v, 3)];
    return Vec3(figure[Step(u, corners) % corners] * profile.x, thickness * profile.y);
  });
}

Shape Applique(Shape patch, const Shape& ground, Vec3 at, Vec3 from) {
  const std::optional<Vertex> anchor = ground.Hit(at + Unit(from), -Unit(from));
  if (!anchor) throw std::invalid_argument("An applique misses what it should lie on");

  // What hangs over the edge of the ground stays level instead of dropping onto the far side.
  float reach = 0.03f;
  // A hit counts within 1.5 times the patch's own extent, or 0.03 for small patches.
  for (const Vertex& vertex : patch.vertices) reach = std::max(reach, glm::length(vertex.position) * 1.5f);
  const Quat facing = FacingRotation(anchor->normal);
  return patch.Warp([&](Vec3 p) {
    const Vec3 flat = anchor->position + facing * Vec3(p.x, p.y, 0);
    // The ray starts slightly above the level patch, so it also finds ground that rises a little.
    // The patch's own z then becomes height along the normal found there.
    const std::optional<Vertex> below = ground.Hit(flat + anchor->normal * 0.01f, -anchor->normal);
    const bool lands = below && glm::distance(below->position, flat) < reach;
    return lands ? below->position + below->normal * p.z : flat + anchor->normal * p.z;
  });
}

}  // namespace Standin::Art
