/*
 * Batches are kept in drawing order, each with one style and the areas it covers. Add picks one
 * through BatchFor, then appends the part with its vertices already moved and tinted; WriteTo
 * hands the used batches over in the same order. Call Clear between batchings, or parts pile up on
 * the old ones.
 */
#include "engine/ui/batcher.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/ui/element.h"

namespace Velmor {

void Batcher::Add(const FlatStyle& style, const GraphicMesh::Part& part, const Mat4& matrix, const Color& color) {
  if (part.indices.empty()) return;
  Rect area = Transformed(Rect::Between(part.bounds.min, part.bounds.max), matrix);
  if (style.clip) area = area.Intersection(*style.clip);

  Batch& batch = BatchFor(style, area);
  batch.covered.push_back(area);
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  // A part counts its vertices from 0, so its indices shift by those the batch already holds.
  for (const uint32_t index : part.indices) batch.indices.push_back(first + index);
  for (const FlatVertex& vertex : part.vertices) {
    // A canvas is flat: an element that is turned out of its plane is seen foreshortened.
    const Vec2 position = MultiplyPoint(matrix, vertex.position);
    batch.vertices.push_back({Vec3(position, 0), vertex.uv, Color32::From(vertex.color.ToColor() * color)});
  }
}

void Batcher::Clear() {
  for (size_t i = 0; i < m_used; ++i) {
    Batch& batch = m_batches[i];
    batch.style = {};
    batch.covered.clear();
    batch.vertices.clear();
    batch.indices.clear();
  }
  m_used = 0;
}

Batcher::Batch& Batcher::BatchFor(const FlatStyle& style, const Rect& area) {
  for (Batch& batch : std::views::reverse(std::span(m_batches).first(m_used))) {
    // Tested before the overlap, because a part may lie over its own batch; it is the batches
    // drawn after that one which it must not overlap. In icon, caption, icon, the second icon
    // joins the first if it misses the caption.
    if (batch.style == style) return batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(area); })) break;
  }
  if (m_used == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_used++];
  batch.style = style;
  return batch;
}

void Batcher::WriteTo(FlatGeometry& geometry) const {
  geometry.Clear();
  for (const Batch& batch : std::span(m_batches).first(m_used))
    geometry.Add(batch.style, batch.vertices, batch.indices);
}

}  // namespace Velmor
