// A box of plain colour with smooth round corners, filled or as an outline: the panels, buttons, dots and rules of a
// screen. It needs no artwork, is sharp at any scale, and shares a draw with text.
#pragma once

#include "engine/ui/graphic.h"

namespace Velmor {

class Plate : public Graphic {
public:
  /// As round as the box allows: a pill or a disc.
  static constexpr float ROUND = 1e6f;

  void SetRadius(float radius) { Change(m_radius, radius); }
  /// Draws only a line of this width along the inside of the edge. Zero fills the box.
  void SetOutline(float width) { Change(m_outline, width); }

protected:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
  float m_radius = 0;
  float m_outline = 0;
};

/// A plate's mesh, for whoever draws without nodes: a filled box, or with an `outline` only its edge.
void AddRoundedBox(GraphicMesh& mesh, const Rect& rect, float radius, float outline, float pixelsPerUnit);

}  // namespace Velmor
