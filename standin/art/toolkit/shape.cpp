/*
 * Edits a mesh in place; most methods return the shape itself, so that calls can be chained.
 * Several vertices may share a place, and Welds maps them to the first one there, which lets
 * Smooth and Borders see a connected surface. Keep and the regional Fill go through Split, which
 * cuts triangles along the region's border and compacts each half. Cutting and compacting change
 * vertex numbers, so indices from before such a call no longer apply.
 */
#include "standin/art/toolkit/shape.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace Standin::Art {
namespace {

// What cannot be blended, such as the paint slot, comes from `a`, so the order of the arguments
// matters even at t = 0.5.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  Vertex vertex = a;
  vertex.position = glm::mix(a.position, b.position, t);
  vertex.normal = Unit(glm::mix(a.normal, b.normal, t));
  if (a.uv && b.uv) vertex.uv = glm::mix(*a.uv, *b.uv, t);
  vertex.paint.color = glm::mix(a.paint.color, b.paint.color, t);
  vertex.paint.outline = glm::mix(a.paint.outline, b.paint.outline, t);
  vertex.weights = a.weights.Towards(b.weights, t);
  return vertex;
}

// Each half has its own vertices along the seam, so the two can carry different paint there.
struct Halves {
  Shape inside;
  Shape outside;
};

/// Adds vertices where `field` is 0, and returns the triangles on which it is negative and the others.
std::array<std::vector<Triangle>, 2> Cut(Shape& shape, const Field& field) {
  std::vector<Vertex>& vertices = shape.vertices;
  std::vector<float> distances;
  // Vertices added below get no entry here. None is needed, because the loop visits the old
  // triangles, whose corners are old vertices.
  for (const Vertex& vertex : vertices) distances.push_back(field(vertex.position));

  // Keyed by edge, so two triangles that share an edge also share the new vertex, and the cut
  // leaves no crack.
  std::map<std::pair<int, int>, int> crossings;
  const auto crossing = [&](int a, int b) {
    // Always from the inside outwards, so that both sides of a seam get the very same point.
    if (distances[a] >= 0) std::swap(a, b);
    const auto [entry, isNew] = crossings.try_emplace({a, b}, static_cast<int>(vertices.size()));
    // With distances -1 and 3 the share is -1 / -4 = 0.25, a quarter of the way out.
    if (isNew) vertices.push_back(Between(vertices[a], vertices[b], distances[a] / (distances[a] - distances[b])));
    return entry->second;
  };

  std::array<std::vector<Triangle>, 2> sides;
  // A distance of exactly 0 counts as outside.
  const auto side = [&](int corner) { return distances[corner] < 0 ? 0 : 1; };
  for (Triangle corners : shape.triangles) {
    if (side(corners[0]) == side(corners[1]) && side(corners[1]) == side(corners[2])) {
      sides[side(corners[0])].push_back(corners);
      continue;
    }
    while (side(corners[1]) != side(corners[2])) std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    // Rotating has put the corner that is alone on its side first without changing the winding.
    // Cutting it off leaves one triangle on its side and a four-cornered piece, made of two
    // triangles, on the other.
    const auto [lone, second, third] = corners;
    const int leaving = crossing(lone, second), returning = crossing(lone, third);
    sides[side(lone)].push_back({lone, leaving, returning});
    sides[side(second)].push_back({leaving, second, third});
    sides[side(second)].push_back({leaving, third, returning});
  }
  return sides;
}

Halves Split(Shape shape, const Region& region) {
  // First, cuts just inside each side put vertices into corners and strips that would slip between the old ones.
  for (const Field& side : region.sides.size() > 1 ? region.sides : std::vector<Field>()) {
    auto [triangles, others] = Cut(shape, [&](Vec3 p) { return side(p) + 0.0004f; });
    // Both lists are joined again: these cuts add vertices but remove nothing. A region with a
    // single side needs none of them.
    triangles.insert(triangles.end(), others.begin(), others.end());
    shape.triangles = std::move(triangles);
  }
  const auto [inside, outside] = Cut(shape, region.distance);
  // Both halves start with the full vertex list, and Compact drops what each does not use.
  return {Shape{shape.vertices, inside}.Compact(), Shape{shape.vertices, outside}.Compact()};
}

}  // namespace

// `other` must be a different object, since its vertices are inserted into this list; Mirror
// passes a copy.
Shape& Shape::Add(const Shape& other) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& [a, b, c] : other.triangles) triangles.push_back({a + first, b + first, c + first});
  return *this;
}

Shape& Shape::Mirror() { return Add(Shape(*this).Scale({-1, 1, 1})); }

Shape& Shape::Move(Vec3 offset) {
  for (Vertex& vertex : vertices) vertex.position += offset;
  return *this;
}

Shape& Shape::Turn(Quat rotation, Vec3 pivot) {
  for (Vertex& vertex : vertices) {
    vertex.position = pivot + rotation * (vertex.position - pivot);
    vertex.normal = rotation * vertex.normal;
  }
  return *this;
}

// No factor may be 0, because normals are divided by the factors. Dividing keeps them
// perpendicular: stretching x by 2 tilts a slanted normal away from x.
Shape& Shape::Scale(Vec3 factors, Vec3 pivot) {
  for (Vertex& vertex : vertices) {
    vertex.position = pivot + factors * (vertex.position - pivot);
    vertex.normal = Unit(vertex.normal / factors);
  }
  // An odd number of negative factors mirrors the shape, which would turn its triangles back to
  // front.
  if (factors.x * factors.y * factors.z < 0) {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
  }
  return *this;
}

// Normals are computed afresh, as an arbitrary function gives no rule for turning the old ones.
Shape& Shape::Warp(const std::function<Vec3(Vec3)>& to) {
  for (Vertex& vertex : vertices) vertex.position = to(vertex.position);
  return Smooth();
}

// Vertices that share a place drift apart here if their normals differ.
Shape& Shape::Inflate(float distance) {
  for (Vertex& vertex : vertices) vertex.position += vertex.normal * distance;
  return *this;
}

Shape& Shape::TurnInsideOut() {
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
  return *this;
}

// The cross products keep their length, so larger triangles weigh more. Where the sum is zero, as
// for a vertex without triangles, the old normal stays.
Shape& Shape::Smooth() {
  const std::vector<int> welds = Welds();
  std::vector<Vec3> sums(vertices.size(), Vec3(0));
  for (const auto& [a, b, c] : triangles) {
    const Vec3 origin = vertices[a].position;
    const Vec3 normal = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    for (int corner : {a, b, c}) sums[welds[corner]] += normal;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 normal = Unit(sums[welds[i]]);
    if (normal != Vec3(0)) vertices[i].normal = normal;
  }
  return *this;
}

Shape& Shape::Keep(const Region& region) { return *this = Split(*this, region).inside; }

Shape& Shape::Fill(const Paint& paint, const Region& region) {
  Halves halves = Split(*this, region);
  // Painting after the split keeps the colour edge sharp. The painted part ends up behind the rest
  // in the vertex list.
  return *this = std::move(halves.outside.Add(halves.inside.Fill(paint)));
}

Shape& Shape::Fill(const Paint& paint) {
  for (Vertex& vertex : vertices) vertex.paint = paint;
  return *this;
}

Shape& Shape::Shade(const std::function<Vec3(Vec3)>& factor) {
  for (Vertex& vertex : vertices) vertex.paint.color *= factor(vertex.position);
  return *this;
}

Shape& Shape::Bind(std::string_view bone) {
  return Bind([&](Vec3) { return Weights::Of(bone); });
}

// Replaces earlier weights, choosing them by the current position, so moves made beforehand affect
// the result.
Shape& Shape::Bind(const std::function<Weights(Vec3)>& weights) {
  for (Vertex& vertex : vertices) vertex.weights = weights(vertex.position);
  return *this;
}

std::vector<Path> Shape::Borders() const {
  const std::vector<int> welds = Welds();
  std::set<std::pair<int, int>> open;
  for (const Triangle& triangle : triangles) {
    for (int i = 0; i < 3; ++i) {
      const int from = welds[triangle[i]], to = welds[triangle[(i + 1) % 3]];
      // Two triangles with the same winding run along their common edge in opposite directions and
      // cancel out. What stays in `open` has a triangle on one side only. Edges between welded
      // vertices have no length and are skipped.
      if (from != to && open.erase({to, from}) == 0) open.insert({from, to});
    }
  }

  std::vector<Path> loops;
  while (!open.empty()) {
    Path& loop = loops.emplace_back();
    int at = open.begin()->first;
    // The set is sorted by starting vertex, so lower_bound finds an edge that leaves `at`. The
    // walk ends when there is none, and the starting point is not repeated.
    for (auto edge = open.begin(); edge != open.end() && edge->first == at; edge = open.lower_bound({at, 0})) {
      loop.push_back(vertices[at].position);
      at = edge->second;
      open.erase(edge);
    }
  }
  // Longest first, so callers can pick a border by its rank.
  std::ranges::sort(loops, std::greater(), Length);
  return loops;
}

// Triangles count from both sides, and hits behind the origin do not. Distances are in multiples
// of the length of `direction`. The result is empty if nothing is met.
std::optional<Vertex> Shape::Hit(Vec3 origin, Vec3 direction) const {
  // A ray along an edge must not slip between the two triangles.
  constexpr float SLACK = 1e-4f;
  std::optional<Vertex> nearest;
  float nearestDistance = INFINITY;
  for (const auto& [a, b, c] : triangles) {
    const Vec3 toB = vertices[b].position - vertices[a].position, toC = vertices[c].position - vertices[a].position;
    const Vec3 across = glm::cross(direction, toC), offset = origin - vertices[a].position;
    const float area = glm::dot(toB, across);
    // The ray is parallel to the triangle, or the triangle has next to no area.
    if (std::abs(area) < 1e-12f) continue;
    const float u = glm::dot(offset, across) / area;
    if (u < -SLACK || u > 1 + SLACK) continue;
    const Vec3 along = glm::cross(offset, toB);
    const float v = glm::dot(direction, along) / area, distance = glm::dot(toC, along) / area;
    if (v < -SLACK || u + v > 1 + SLACK || distance < 0 || distance >= nearestDistance) continue;
    nearestDistance = distance;
    // `u` and `v` are the weights of b and c. With u = 0.25 and v = 0.5, the point halfway from a
    // to b is moved halfway to c, giving weights of 0.25, 0.25 and 0.5.
    nearest = Between(Between(vertices[a], vertices[b], u / std::max(1 - v, SLACK)), vertices[c], v);
  }
  return nearest;
}

// Gives each vertex the index of the first one in its grid cell: places A, B, A yield 0, 1, 0.
// Points on either side of a grid line stay separate however close they are.
std::vector<int> Shape::Welds() const {
  // Places are compared on a grid of 0.01 mm, shifted so that round numbers do not lie on its lines.
  const auto cell = [](float value) { return static_cast<uint64_t>(int64_t(std::floor(value * 1e5 + 0.4321))); };
  std::unordered_map<uint64_t, int> firstAt(vertices.size());
  std::vector<int> welds;
  for (const Vertex& vertex : vertices) {
    const Vec3 p = vertex.position;
    const uint64_t key = (cell(p.x) * 2097593 + cell(p.y)) * 2097593 + cell(p.z);
    welds.push_back(firstAt.try_emplace(key, static_cast<int>(welds.size())).first->second);
  }
  return welds;
}

// Renumbers vertices in the order in which triangles first use them and drops the rest: a first
// triangle {7, 3, 9} becomes {0, 1, 2}. An entry of -1 marks a vertex not yet met.
Shape& Shape::Compact() {
  std::vector<Vertex> used;
  std::vector<int> moved(vertices.size(), -1);
  for (Triangle& triangle : triangles) {
    for (int& corner : triangle) {
      if (moved[corner] < 0) {
        moved[corner] = static_cast<int>(used.size());
        used.push_back(vertices[corner]);
      }
      corner = moved[corner];
    }
  }
  vertices = std::move(used);
  return *this;
}

}  // namespace Standin::Art
