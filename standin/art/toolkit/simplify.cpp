// Edge collapses ordered by quadric error (Garland and Heckbert). A point always collapses onto a neighbour, so every
// vertex that is left keeps the normal and the weights it was modelled with.

#include "standin/art/toolkit/simplify.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>

namespace Standin::Art {
namespace {

/// How much dearer it is to move an open edge or a border between paints than the surface itself.
constexpr double BORDER_STIFFNESS = 3;
/// Where a bone's share changes by 1 over this many metres, sliding along the change is as dear as leaving the surface.
constexpr float JOINT_LENGTH = 0.032f;
/// The same for paint that changes from black to white.
constexpr float SHADE_LENGTH = 0.014f;

/// The sum of the squared distances from a set of weighted planes.
struct Quadric {
  glm::dmat4 matrix{0};
  double weight = 0;

  void AddPlane(Vec3 point, Vec3 normal, double planeWeight) {
    const glm::dvec4 plane(normal, -glm::dot(normal, point));
    for (int column = 0; column < 4; ++column) matrix[column] += plane * (plane[column] * planeWeight);
    weight += planeWeight;
  }
  double ErrorAt(Vec3 point) const { return glm::dot(glm::dvec4(point, 1), matrix * glm::dvec4(point, 1)); }
};

/// All the vertices that lie in one place. It has the index of the first of them.
struct Point {
  Quadric quadric;
  std::vector<int> triangles;
  /// Collapses that were costed before the last change are stale.
  int revision = 0;
};

struct Collapse {
  double cost;
  int from, to;
  int revision;

  bool operator<(const Collapse& other) const { return std::tie(other.cost, other.from) < std::tie(cost, from); }
};

bool LookAlike(const Paint& a, const Paint& b) {
  return a.slot == b.slot && a.area == b.area && glm::distance(a.color, b.color) < 0.02f;
}

class Simplifier {
public:
  explicit Simplifier(const Shape& shape)
      : m_shape(shape), m_pointOf(shape.Welds()), m_points(shape.vertices.size()), m_alive(shape.triangles.size()) {
    for (int triangle = 0; triangle < std::ssize(m_shape.triangles); ++triangle) AddSurface(triangle);
    for (int triangle = 0; triangle < std::ssize(m_shape.triangles); ++triangle) AddBorders(triangle);
    for (int point = 0; point < std::ssize(m_points); ++point) Offer(point);
  }

  Shape Reduce(size_t budget) {
    while (m_count > budget && !m_queue.empty()) {
      const Collapse collapse = m_queue.top();
      m_queue.pop();
      if (collapse.revision == m_points[collapse.from].revision) Apply(collapse.from, collapse.to);
    }
    Shape reduced{m_shape.vertices};
    for (size_t i = 0; i < m_alive.size(); ++i) {
      if (m_alive[i]) reduced.triangles.push_back(m_shape.triangles[i]);
    }
    return reduced.Compact();
  }

private:
  Vec3 At(int vertex) const { return m_shape.vertices[vertex].position; }

  /// The triangle's corner at a point, or -1.
  int CornerAt(int triangle, int point) const {
    for (int corner : m_shape.triangles[triangle]) {
      if (m_pointOf[corner] == point) return corner;
    }
    return -1;
  }

  /// As long as twice the triangle's area, with `from` moved to `to`.
  Vec3 Normal(int triangle, int from = -1, int to = -1) const {
    const auto at = [&](int corner) { return At(m_pointOf[corner] == from ? to : corner); };
    const auto [a, b, c] = m_shape.triangles[triangle];
    return glm::cross(at(b) - at(a), at(c) - at(a));
  }

  /// How fast, and which way, a value of the vertices grows across a triangle.
  template <class Value>
  Vec3 Slope(int triangle, Value value) const {
    const auto [a, b, c] = m_shape.triangles[triangle];
    const auto rise = [&](int corner) { return value(m_shape.vertices[corner]) - value(m_shape.vertices[a]); };
    const Vec3 normal = Normal(triangle);
    const Vec3 along = (At(b) - At(a)) * rise(c) - (At(c) - At(a)) * rise(b);
    return glm::cross(Unit(normal), along) / std::max(glm::length(normal), 1e-12f);
  }

  void AddSurface(int triangle) {
    const auto [a, b, c] = m_shape.triangles[triangle];
    if (m_pointOf[a] == m_pointOf[b] || m_pointOf[b] == m_pointOf[c] || m_pointOf[c] == m_pointOf[a]) return;
    m_alive[triangle] = true;
    ++m_count;
    // Weighing by size rather than by area keeps buttons and bows from being sacrificed to broad surfaces.
    const Vec3 normal = Normal(triangle);
    const double weight = std::sqrt(glm::length(normal)) * m_shape.vertices[a].prominence;
    const std::string_view bone = m_shape.vertices[a].weights.influences[0].bone;
    const Vec3 joint = JOINT_LENGTH * Slope(triangle, [&](const Vertex& at) { return at.weights.ShareOf(bone); });
    const Vec3 shade = SHADE_LENGTH * Slope(triangle, [](const Vertex& at) { return at.paint.color.g; });
    for (int corner : {a, b, c}) {
      Quadric& quadric = m_points[m_pointOf[corner]].quadric;
      quadric.AddPlane(At(a), Unit(normal), weight);
      for (const Vec3& slope : {joint, shade}) {
        quadric.AddPlane(At(corner), Unit(slope), weight * std::min(glm::dot(slope, slope), 1.0f));
      }
      m_points[m_pointOf[corner]].triangles.push_back(triangle);
    }
  }

  void AddBorders(int triangle) {
    if (!m_alive[triangle]) return;
    for (int i = 0; i < 3; ++i) {
      const int from = m_shape.triangles[triangle][i], to = m_shape.triangles[triangle][(i + 1) % 3];
      const bool goesOn = std::ranges::any_of(m_points[m_pointOf[to]].triangles, [&](int other) {
        const int twin = other == triangle ? -1 : CornerAt(other, m_pointOf[from]);
        return twin >= 0 && LookAlike(m_shape.vertices[twin].paint, m_shape.vertices[from].paint);
      });
      if (goesOn) continue;
      const Vec3 edge = At(to) - At(from);
      const Vec3 fence = Unit(glm::cross(edge, Normal(triangle)));
      const double weight = BORDER_STIFFNESS * glm::length(edge) * m_shape.vertices[from].prominence;
      for (int end : {from, to}) m_points[m_pointOf[end]].quadric.AddPlane(At(from), fence, weight);
    }
  }

  std::vector<int> Neighbours(int point) const {
    std::vector<int> neighbours;
    neighbours.reserve(16);
    for (int triangle : m_points[point].triangles) {
      for (int corner : m_shape.triangles[triangle]) {
        const int other = m_pointOf[corner];
        if (other != point && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
      }
    }
    return neighbours;
  }

  double Cost(int from, int to) const {
    // A trace of the edge's length keeps triangles well shaped where the surface is flat.
    const double slide = 0.015 * glm::distance(At(from), At(to));
    const Quadric& quadric = m_points[from].quadric;
    return quadric.ErrorAt(At(to)) + quadric.weight * slide * slide;
  }

  bool Folds(int from, int to) const {
    return std::ranges::any_of(m_points[from].triangles, [&](int triangle) {
      return CornerAt(triangle, to) < 0 && glm::dot(Unit(Normal(triangle)), Unit(Normal(triangle, from, to))) < 0.2f;
    });
  }

  /// Queues the point's cheapest collapse. One that folds the surface is a last resort.
  void Offer(int point) {
    Collapse best{INFINITY, point, -1, ++m_points[point].revision};
    for (int neighbour : Neighbours(point)) {
      double cost = Cost(point, neighbour);
      if (cost < best.cost && Folds(point, neighbour)) cost = cost * 100 + 1e-6;
      if (cost < best.cost) best = {cost, point, neighbour, best.revision};
    }
    if (best.to >= 0) m_queue.push(best);
  }

  void Apply(int from, int to) {
    const std::vector<int> neighbours = Neighbours(from);
    std::vector<int> triangles = std::exchange(m_points[from].triangles, {});
    ++m_points[from].revision;

    // The triangles on the edge vanish, and tell which vertex takes over from which on either side of a seam.
    std::map<int, int> heirs;
    for (int triangle : triangles) {
      if (CornerAt(triangle, to) < 0) continue;
      heirs[CornerAt(triangle, from)] = CornerAt(triangle, to);
      for (int corner : m_shape.triangles[triangle]) std::erase(m_points[m_pointOf[corner]].triangles, triangle);
      m_alive[triangle] = false;
      --m_count;
    }
    std::erase_if(triangles, [&](int triangle) { return !m_alive[triangle]; });
    for (int triangle : triangles) {
      for (int& corner : m_shape.triangles[triangle]) {
        if (m_pointOf[corner] != from) continue;
        if (!heirs.contains(corner)) heirs[corner] = Repainted(to, m_shape.vertices[corner].paint);
        corner = heirs[corner];
      }
      m_points[to].triangles.push_back(triangle);
    }

    m_points[to].quadric.matrix += m_points[from].quadric.matrix;
    m_points[to].quadric.weight += m_points[from].quadric.weight;
    for (int neighbour : neighbours) Offer(neighbour);
  }

  /// Adds a vertex to a point.
  int Repainted(int point, Paint paint) {
    m_shape.vertices.push_back(m_shape.vertices[point]);
    m_shape.vertices.back().paint = paint;
    m_pointOf.push_back(point);
    return static_cast<int>(m_pointOf.size()) - 1;
  }

  Shape m_shape;
  std::vector<int> m_pointOf;
  std::vector<Point> m_points;
  std::vector<bool> m_alive;
  size_t m_count = 0;
  std::priority_queue<Collapse> m_queue;
};

}  // namespace

Shape Simplified(const Shape& shape, size_t budget) {
  return shape.triangles.size() <= budget ? shape : Simplifier(shape).Reduce(budget);
}

}  // namespace Standin::Art
