/*
 * Keeps a graphic's mesh and rebuilds it only when CurrentMesh finds it marked dirty, or made for
 * another rectangle, scale or gradient state. Colour and tint are not in the mesh, so changing
 * them raises the revision alone.
 */
#include "engine/ui/graphic.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/ui/gradient_effect.h"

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
  const Ref<GradientEffect> gradient = GetNode().GetComponent<GradientEffect>();
  const bool shaded = gradient && gradient->IsEnabled();
  if (m_meshDirty || rect != m_meshRect || !NearlyEqual(pixelsPerUnit, m_meshScale) || shaded != m_meshShaded) {
    m_meshDirty = false;
    m_meshRect = rect;
    m_meshScale = pixelsPerUnit;
    m_meshShaded = shaded;
    m_mesh.Clear();
    // A scale of zero or less leaves the mesh empty. The gradient comes last because it multiplies
    // the colours that BuildMesh wrote.
    if (pixelsPerUnit > 0) BuildMesh(m_mesh, rect, pixelsPerUnit);
    if (shaded) gradient->Shade(m_mesh, rect);
  }
  return m_mesh;
}

}  // namespace Velmor
