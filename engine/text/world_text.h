// Text that stands in the scene: signs, calendars, name tags. It lies in its node's x-y plane and reads from the side
// that a camera looking along +z sees, centred on the node unless aligned otherwise. Its glyphs come from the glyph
// atlas at one size, and are scaled, so any camera sees it sharp enough at any distance a phone shows it from.
//
// A few tags of rich text change what follows them, until the matching closing tag: `<size=+6>` (points more),
// `<size=-2>`, `<size=40>` (points), `<b>`, `<color=#ff8800>` (or with alpha, `#ff8800cc`). Anything else in angle
// brackets is shown as it stands. Lines break at line feeds only. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace Velmor {

/// One stretch of text between tags, and how it looks.
struct TextRun {
  std::string text;
  float size = 0;
  bool bold = false;
  Color color = Color::White();
  /// It starts a new line.
  bool breaksBefore = false;

  bool operator==(const TextRun&) const = default;
};

/// Splits rich text into its runs. Sizes start at `size` and never go below 1.
std::vector<TextRun> ParseRichText(std::string_view text, float size, const Color& color);

class WorldText : public Renderer {
public:
  /// A point is this many metres.
  static constexpr float METRES_PER_POINT = 0.01f;

  WorldText();
  WorldText(const WorldText& original);

  const std::string& Text() const { return text; }
  void SetText(std::string newText);

  /// Lays the text out again after a change of the fields.
  void Refresh();

  /// In metres, in the node's plane; zero while it shows nothing.
  Vec2 Size() const { return m_size; }

  std::string text;
  /// In points.
  float fontSize = 10;
  Color color = Color::White();
  bool bold = false;
  /// Which point of the text sits on the node.
  Alignment alignment = Alignment::Center;
  VELMOR_FIELDS(text, fontSize, color, bold, alignment)

  void Place(Placement& placement) override;

protected:
  void OnCreate() override;

private:
  void Build();

  ShaderValues m_values;
  Vec2 m_size{0};
  bool m_built = false;
};

}  // namespace Velmor
