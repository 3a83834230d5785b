// Shades the graphic on its node with a gradient from one colour to another, across the graphic's rectangle at an
// angle: at 0 degrees the first colour is at the left edge and the second at the right, at 90 the first at the bottom.
// The gradient multiplies the graphic's own colours, so white lets them show as they are. Colours and angle can change
// at any time; each change rebuilds the graphic's mesh, and uploads no texture.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/graphic_mesh.h"

namespace Velmor {

class GradientEffect : public Component {
public:
  const Color& FirstColor() const { return m_first; }
  const Color& SecondColor() const { return m_second; }
  void SetColors(const Color& first, const Color& second);

  /// In degrees, counter-clockwise from pointing right.
  float Angle() const { return m_angle; }
  void SetAngle(float degrees);

  /// For its graphic: multiplies the colours of a mesh built for this rectangle.
  void Shade(GraphicMesh& mesh, const Rect& rect) const;

protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

private:
  void Refresh() const;

  Color m_first = Color::White();
  Color m_second = Color::White();
  float m_angle = 0;
};

}  // namespace Velmor
