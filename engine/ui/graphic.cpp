#include "engine/ui/graphic.h"

#include <utility>

#include "engine/core/node.h"

namespace Velmor {

Element& Graphic::GetElement() const { return *GetNode().GetComponent<Element>(); }

void Graphic::SetColor(const Color& color) {
  if (std::exchange(m_color, color) != color) ++m_revision;
}

void Graphic::SetTint(const Color& tint) {
  if (std::exchange(m_tint, tint) != tint) ++m_revision;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) { Change(m_material, std::move(material)); }

void Graphic::MarkMeshDirty() {
  m_meshDirty = true;
  ++m_revision;
}

const GraphicMesh& Graphic::CurrentMesh(float pixelsPerUnit) {
  const Rect& rect = GetElement().LocalRect();
  if (m_meshDirty || rect != m_meshRect || !NearlyEqual(pixelsPerUnit, m_meshScale)) {
    m_meshDirty = false;
    m_meshRect = rect;
    m_meshScale = pixelsPerUnit;
    m_mesh.Clear();
    if (pixelsPerUnit > 0) BuildMesh(m_mesh, rect, pixelsPerUnit);
  }
  return m_mesh;
}

}  // namespace Velmor
