/*
 * Multiplies the colours of a mesh's vertices by a blend of two colours, chosen by how far a
 * vertex lies along the gradient's direction. The setters only mark the graphic's mesh dirty;
 * Graphic::CurrentMesh then builds it anew and calls Shade once, so the factors never pile up.
 */
#include "engine/ui/gradient_effect.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/ui/graphic.h"

namespace Velmor {

void GradientEffect::SetColors(const Color& first, const Color& second) {
  if (first == m_first && second == m_second) return;
  m_first = first;
  m_second = second;
  Refresh();
}

void GradientEffect::SetAngle(float degrees) {
  if (degrees == m_angle) return;
  m_angle = degrees;
  Refresh();
}

void GradientEffect::Refresh() const {
  if (const Ref<Graphic> graphic = GetNode().GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

void GradientEffect::Shade(GraphicMesh& mesh, const Rect& rect) const {
  const float radians = m_angle * PI / 180;
  const Vec2 direction(std::cos(radians), std::sin(radians));
  // Half the rectangle's length along the direction, so that its two far corners get the two colours.
  const float reach = glm::dot(glm::abs(direction), rect.Size() / 2.0f);
  for (GraphicMesh::Part& part : mesh.Parts()) {
    for (FlatVertex& vertex : part.vertices) {
      const float along = glm::dot(Vec2(vertex.position) - rect.Center(), direction);
      // On a rectangle 100 wide at 0 degrees, reach is 50: the left edge gives 0, the centre 0.5,
      // the right edge 1. A reach of zero would divide by zero, so it gives an even mix.
      const float share = reach > 0 ? 0.5f + along / (2 * reach) : 0.5f;
      vertex.color = Color32::From(vertex.color.ToColor() * Lerp(m_first, m_second, share));
    }
  }
}

}  // namespace Velmor
