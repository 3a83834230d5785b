/*
 * Builds the picture from a fixed grid of 16 points: a cross that is always filled, and four
 * corners that become either a fan of triangles or a plain square. The tables name grid points by
 * index, so the grid has to be added before any other vertex.
 */
#include "kit/images/border_radius.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Kivo {
namespace {

/// The mesh begins with a grid, whose inner lines lie one radius from the edge:
///
///   0  4   8  12
///   1  5   9  13
///   2  6  10  14
///   3  7  11  15
using Triangle = std::array<uint32_t, 3>;

// Three rectangles: the left strip, the middle column at full height, and the right strip. The
// four corner squares are left open.
constexpr std::array<Triangle, 6> CROSS{{{2, 5, 1}, {2, 5, 6}, {7, 8, 4}, {7, 8, 11}, {10, 13, 9}, {10, 13, 14}}};

struct Corner {
  bool BorderRadius::* rounded;
  uint32_t centre;
  std::array<Triangle, 2> square;
};

/// Anticlockwise from the x axis, as the arcs run.
constexpr std::array<Corner, 4> CORNERS{{
    {&BorderRadius::rightTop, 9, {{{9, 8, 12}, {9, 12, 13}}}},
    {&BorderRadius::leftTop, 5, {{{5, 0, 4}, {5, 0, 1}}}},
    {&BorderRadius::leftBottom, 6, {{{6, 3, 2}, {6, 3, 7}}}},
    {&BorderRadius::rightBottom, 10, {{{10, 15, 14}, {10, 15, 11}}}},
}};

std::array<Vec2, 16> Grid(const Rect& area, float radius) {
  const Vec2 min = area.Min();
  const Vec2 max = area.Max();
  std::array<Vec2, 16> grid;
  size_t next = 0;
  for (const float x : {min.x, min.x + radius, max.x - radius, max.x}) {
    // Column by column and from the top down, which gives the numbering of the diagram above.
    for (const float y : {max.y, max.y - radius, min.y + radius, min.y}) grid[next++] = {x, y};
  }
  return grid;
}

}  // namespace

void BorderRadius::BuildMesh(GraphicMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) {
  const Rect area = WithoutPadding(rect);
  if (area.width <= 0 || area.height <= 0) return;
  const Rect uv = GetSprite() ? GetSprite()->UvRect() : Rect();
  const auto addVertex = [&](Vec2 point) {
    // The point's share of the area picks the same share of the sprite's part of the texture, so
    // arc points need no coordinates of their own.
    return mesh.AddVertex(point, uv.Min() + (point - area.Min()) / area.Size() * uv.Size());
  };
  const auto addTriangles = [&](std::span<const Triangle> triangles) {
    for (const auto& [a, b, c] : triangles) mesh.AddTriangle(a, b, c);
  };

  // Beyond half the shorter side the inner grid lines would cross: in an area of 100 by 40, a
  // radius of 30 becomes 20.
  const float shownRadius = Clamp(radius, 0.0f, std::min(area.width, area.height) / 2);
  const std::array<Vec2, 16> grid = Grid(area, shownRadius);
  mesh.UseTexture(GetSprite() ? GetSprite()->texture : nullptr);
  for (const Vec2& point : grid) addVertex(point);
  addTriangles(CROSS);

  const int steps = std::max(triangleCount, 1);
  float startAngle = 0;
  for (const Corner& corner : CORNERS) {
    const bool rounded = this->*corner.rounded;
    for (int step = 0; step <= steps; ++step) {
      const float angle = startAngle + PI / 2 * static_cast<float>(step) / static_cast<float>(steps);
      const uint32_t vertex = addVertex(grid[corner.centre] + shownRadius * Vec2(std::cos(angle), std::sin(angle)));
      // The first point of an arc has no neighbour yet. After it, vertex - 1 is the point before,
      // as vertices are numbered in the order they are added.
      if (rounded && step > 0) mesh.AddTriangle(corner.centre, vertex, vertex - 1);
    }
    if (!rounded) addTriangles(corner.square);
    startAngle += PI / 2;
  }
}

}  // namespace Kivo
