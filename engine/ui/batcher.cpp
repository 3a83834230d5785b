#include "engine/ui/batcher.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/element.h"

namespace Velmor {

void Batcher::Add(const FlatStyle& style, const GraphicMesh::Part& part, const Mat4& matrix, const Color& color) {
  if (part.indices.empty()) return;
  Rect area = Transformed(Rect::Between(part.bounds.min, part.bounds.max), matrix);
  if (style.clip) area = area.Intersection(*style.clip);

  Batch& batch = BatchFor(style, area);
  batch.covered.push_back(area);
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  for (const uint32_t index : part.indices) batch.indices.push_back(first + index);
  for (const FlatVertex& vertex : part.vertices) {
    // A canvas is flat: an element that is turned out of its plane is seen foreshortened.
    const Vec2 position = MultiplyPoint(matrix, vertex.position);
    batch.vertices.push_back({Vec3(position, 0), vertex.uv, Color32::From(vertex.color.ToColor() * color)});
  }
}

Batcher::Batch& Batcher::BatchFor(const FlatStyle& style, const Rect& area) {
  for (Batch& batch : std::views::reverse(m_batches)) {
    if (batch.style == style) return batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(area); })) break;
  }
  return m_batches.emplace_back(Batch{.style = style});
}

void Batcher::WriteTo(FlatGeometry& geometry) const {
  geometry.Clear();
  for (const Batch& batch : m_batches) geometry.Add(batch.style, batch.vertices, batch.indices);
}

}  // namespace Velmor
