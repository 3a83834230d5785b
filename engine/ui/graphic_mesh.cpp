/*
 * Collects vertices and triangles into parts, one for each run of the same texture. UseTexture has
 * to come first, since the other calls add to the last part and Last asserts that there is one.
 */
#include "engine/ui/graphic_mesh.h"

#include "engine/core/error.h"

namespace Velmor {

void GraphicMesh::Clear() {
  for (Part& part : std::span(m_parts).first(m_used)) {
    part.texture = nullptr;
    part.vertices.clear();
    part.indices.clear();
    part.bounds = {};
  }
  m_used = 0;
}

GraphicMesh::Part& GraphicMesh::Last() {
  VELMOR_ASSERT(m_used > 0);
  return m_parts[m_used - 1];
}

void GraphicMesh::UseTexture(const std::shared_ptr<Texture>& texture) {
  // Asking for the same texture again goes on with the present part, so indices keep counting;
  // another texture makes them start from 0.
  if (m_used > 0 && Last().texture == texture) return;
  if (m_used == m_parts.size()) m_parts.emplace_back();
  m_parts[m_used++].texture = texture;
}

uint32_t GraphicMesh::AddVertex(Vec2 position, Vec2 uv, Color32 color) {
  Part& part = Last();
  part.vertices.push_back({Vec3(position, 0), uv, color});
  part.bounds.Include(Vec3(position, 0));
  return static_cast<uint32_t>(part.vertices.size()) - 1;
}

void GraphicMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  std::vector<uint32_t>& indices = Last().indices;
  indices.insert(indices.end(), {a, b, c});
}

void GraphicMesh::AddQuad(const Rect& rect, const Rect& uv) {
  // The corners go bottom left, top left, top right, bottom right, and the two triangles share the
  // diagonal from the first to the third.
  const uint32_t first = AddVertex(rect.Min(), uv.Min());
  AddVertex({rect.x, rect.Max().y}, {uv.x, uv.Max().y});
  AddVertex(rect.Max(), uv.Max());
  AddVertex({rect.Max().x, rect.y}, {uv.Max().x, uv.y});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

}  // namespace Velmor
