#include "engine/ui/graphic_mesh.h"

#include "engine/core/error.h"

namespace Velmor {

void GraphicMesh::UseTexture(const std::shared_ptr<Texture>& texture) {
  if (m_parts.empty() || m_parts.back().texture != texture) m_parts.push_back({.texture = texture});
}

uint32_t GraphicMesh::AddVertex(Vec2 position, Vec2 uv, Color32 color) {
  VELMOR_ASSERT(!m_parts.empty());
  Part& part = m_parts.back();
  part.vertices.push_back({Vec3(position, 0), uv, color});
  part.bounds.Include(Vec3(position, 0));
  return static_cast<uint32_t>(part.vertices.size()) - 1;
}

void GraphicMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  std::vector<uint32_t>& indices = m_parts.back().indices;
  indices.insert(indices.end(), {a, b, c});
}

void GraphicMesh::AddQuad(const Rect& rect, const Rect& uv) {
  const uint32_t first = AddVertex(rect.Min(), uv.Min());
  AddVertex({rect.x, rect.Max().y}, {uv.x, uv.Max().y});
  AddVertex(rect.Max(), uv.Max());
  AddVertex({rect.Max().x, rect.y}, {uv.Max().x, uv.y});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

}  // namespace Velmor
