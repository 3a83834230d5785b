// The root of an interface. It draws the graphics below it, parents before children and later siblings on top, and
// lets fingers hit them. It fills the screen as an overlay or, given a `camera`, fills that camera's picture from a
// plane in the scene; either way it places its own node and element, wherever they hang, and is `referenceWidth`
// units wide. A canvas below another is a root of its own.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/surface.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/element.h"

namespace Velmor {

class Canvas : public Surface {
public:
  /// Layouts are drawn for 750 x 1334. Zero makes a unit one pixel.
  float referenceWidth = 750;
  /// How far ahead of its camera it stands, in metres.
  float planeDistance = 1;

  /// Pixels per unit.
  float Scale() const;
  /// Between the canvas's space and pixels from the bottom left of the screen, or of its camera's target.
  Vec2 ToPixels(Vec2 point) const { return point * Scale() + PixelSize() / 2.0f; }
  Vec2 FromPixels(Vec2 pixel) const { return (pixel - PixelSize() / 2.0f) / Scale(); }

  /// Fits the canvas and arranges its layouts. Every frame does so, as does every picture and every touch; call it to
  /// read the outcome sooner.
  void LayOut();

  const FlatGeometry& Geometry() override;

  /// Appends the elements under a point of the screen, the foremost first.
  void AppendHits(Vec2 screenPoint, std::vector<PointerHit>& hits);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Vec2 PixelSize() const;
  void Fit();

  NotCopied<CanvasContents> m_contents;
};

/// Keeps the graphics on and below its node from being drawn or hit outside its element's upright box.
class Clip : public Component {};

/// Fades the graphics on and below its node as one: their alphas are multiplied by its `alpha`, and by those of the
/// groups above it. A disabled group fades nothing. Fingers still hit what it has faded part of the way, and pass
/// through what it has faded out wholly, to what lies behind; a graphic of a clear colour of its own still takes them.
class CanvasGroup : public Component {
public:
  float alpha = 1;
};

/// A component that places the children of its node. Its canvas calls it, inner layouts first.
class Layout : public Component {
public:
  virtual void Arrange() = 0;
};

}  // namespace Velmor
