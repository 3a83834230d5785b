/*
 * Appends vertices and triangles for simple solids to one mesh. Lathe turns an outline into rings
 * of vertices, and Cylinder and Ball are built on it; Box lays out its faces itself. AddTo hands a
 * copy of the mesh to a new renderer, so the same collection can be extended or shown again
 * afterwards.
 */
#include "kit/look/solids.h"

#include <algorithm>
#include <cmath>

namespace Kivo {

void Solids::Lathe(const Vec3& foot, const std::vector<Vec2>& outline, const Color& color, int sides) {
  const uint32_t first = VertexCount();
  for (size_t row = 0; row < outline.size(); ++row) {
    const Vec2 point = outline[row];
    const Vec2 before = outline[std::max<size_t>(row, 1) - 1];
    const Vec2 after = outline[std::min(row + 1, outline.size() - 1)];
    // The normal stands at right angles to this average of the directions in and out. At a doubled
    // point one of the two is zero, so each copy takes the slope of its own side and the edge
    // stays sharp.
    const Vec2 along = Normalized(Normalized(point - before) + Normalized(after - point));
    for (int side = 0; side < sides; ++side) {
      const Vec3 outwards = AngleAxis(360.0f * static_cast<float>(side) / static_cast<float>(sides), AXIS_Y) * AXIS_Z;
      AddVertex(foot + outwards * point.x + AXIS_Y * point.y, outwards * along.y - AXIS_Y * along.x, color);
    }
    // Passes over the first row, which has none below it, and the second copy of a doubled point,
    // where quads would have no height.
    if (point == before) continue;
    const uint32_t upper = first + row * sides;
    const uint32_t lower = upper - sides;
    for (int side = 0; side < sides; ++side) {
      const int next = (side + 1) % sides;
      AddQuad(lower + side, lower + next, upper + next, upper + side);
    }
  }
}

void Solids::Cylinder(const Vec3& foot, float radius, float height, const Color& color, int sides) {
  // The doubled rim separates the wall's normals from the lid's. The underside stays open.
  Lathe(foot, {{radius, 0}, {radius, height}, {radius, height}, {0, height}}, color, sides);
}

void Solids::Ball(const Vec3& center, const Vec3& radii, const Color& color, int sides) {
  const int rows = sides / 2;
  std::vector<Vec2> halfCircle;
  for (int row = 0; row <= rows; ++row) {
    const float angle = PI * static_cast<float>(row) / static_cast<float>(rows);
    halfCircle.emplace_back(std::sin(angle), -std::cos(angle));
  }
  const uint32_t first = VertexCount();
  Lathe(Vec3(0), halfCircle, color, sides);
  for (uint32_t i = first; i < VertexCount(); ++i) {
    // A stretched ball's normal follows the unit position divided by the radii, so it has to be
    // taken before the next line overwrites that position. No radius may be zero.
    m_mesh.normals[i] = Normalized(m_mesh.positions[i] / radii);
    m_mesh.positions[i] = center + m_mesh.positions[i] * radii;
  }
}

void Solids::Box(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation) {
  for (const Vec3& normal : {AXIS_X, AXIS_Y, AXIS_Z, -AXIS_X, -AXIS_Y, -AXIS_Z}) {
    // Shifting the components round gives a direction within the face. With `up` it turns the same
    // way about the normal on all six faces, so one corner order suits them.
    const Vec3 across(normal.z, normal.x, normal.y);
    const Vec3 up = glm::cross(normal, across);
    const uint32_t first = VertexCount();
    for (const Vec3& corner : {-across - up, across - up, across + up, up - across}) {
      AddVertex(center + rotation * ((normal + corner) * size / 2.0f), rotation * normal, color);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
  }
}

Ref<MeshRenderer> Solids::AddTo(Node& parent, std::string name, std::string_view shader) const {
  const auto renderer = parent.AddChild(std::move(name))->AddComponent<MeshRenderer>();
  renderer->SetMesh(std::make_shared<Mesh>(m_mesh));
  renderer->SetSharedMaterials({std::make_shared<Material>(shader)});
  return renderer;
}

void Solids::AddVertex(const Vec3& position, const Vec3& normal, const Color& color) {
  m_mesh.positions.push_back(position);
  m_mesh.normals.push_back(normal);
  m_mesh.colors.push_back(Color32::From(color));
}

void Solids::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c, a, c, d});
}

}  // namespace Kivo
