// Something that a canvas draws in an element's rectangle, and that fingers can hit there. A node has at most one,
// beside its Element. A subclass says what its mesh is, and is asked again only after a change.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic_mesh.h"

namespace Velmor {

class Graphic : public Component {
public:
  Element& GetElement() const;

  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color);
  void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
  /// A second factor of the colour, which a control sets to show its state.
  const Color& Tint() const { return m_tint; }
  void SetTint(const Color& tint);
  Color ShownColor() const { return m_color * m_tint; }

  /// None for the plain one. A change to the material's values shows without further ado.
  const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
  void SetMaterial(std::shared_ptr<Material> material);

  /// Whether it stops a finger, however transparent it is.
  bool takesHits = true;

  /// For the canvas: differs from what it last was whenever the look may.
  uint32_t Revision() const { return m_revision; }
  /// For the canvas: whether the mesh is laid out in whole pixels from the node's origin, which must then lie on one.
  virtual bool KeepsToPixels() const { return false; }
  /// The mesh as it is now, for a picture with this many pixels to a unit.
  const GraphicMesh& CurrentMesh(float pixelsPerUnit);
  /// For the subclass's setters, and for a component beside it that changes how its mesh comes out.
  void MarkMeshDirty();

protected:
  /// Fills an empty mesh. A change of the rectangle or of the scale has it called again by itself.
  virtual void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;

  /// For the setters of what the mesh depends on.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkMeshDirty();
  }

private:
  Color m_color = Color::White();
  Color m_tint = Color::White();
  std::shared_ptr<Material> m_material;
  uint32_t m_revision = 0;

  GraphicMesh m_mesh;
  bool m_meshDirty = true;
  /// Whether a gradient effect shaded it, which the effect can stop doing while its node is inactive.
  bool m_meshShaded = false;
  Rect m_meshRect;
  float m_meshScale = 0;
};

}  // namespace Velmor
