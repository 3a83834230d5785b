// Text in an element's rectangle. Its glyphs are rasterised for the size they have on screen and set on whole pixels,
// so it is crisp at any scale of the canvas. Unlike other graphics, it lets fingers through unless told otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Velmor {

class Label : public Graphic {
public:
  Label() { takesHits = false; }

  const std::string& Text() const { return m_text; }
  void SetText(std::string text) { Change(m_text, std::move(text)); }

  const TextStyle& Style() const { return m_style; }
  void SetStyle(TextStyle style) { Change(m_style, std::move(style)); }

  /// The width that its own text, or another, takes when it is neither wrapped nor cut.
  float PreferredWidth() const { return PreferredWidth(m_text); }
  float PreferredWidth(std::string_view text) const { return PreferredTextWidth(text, m_style); }

  bool KeepsToPixels() const override { return true; }

protected:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
  bool IsZooming(float pixelsPerUnit);

  std::string m_text;
  TextStyle m_style;
  float m_lastScale = 0;
  int64_t m_lastScaleFrame = -2;
};

/// A label's glyphs, laid out already, for whoever draws without nodes. `origin` is the bottom left of the text's box.
/// Unless `zooming`, they are rasterised for `size` at this scale and set on whole pixels of it.
void AddTextGlyphs(GraphicMesh& mesh, const TextLayout& layout, float size, Vec2 origin, float pixelsPerUnit,
                   bool zooming = false);

}  // namespace Velmor
