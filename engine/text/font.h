// Fonts installed on the system. Making a Font costs nothing: its file is looked up and opened when the first text
// needs it. Fonts are shared between their users, and belong to the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmor {

class Typeface;

class Font {
public:
  /// Where the family is not installed the system's closest match serves. Text at rest is rasterised for the size it
  /// has on screen; `samplingSize` is the size, in pixels, of the glyphs that are stretched while it grows or shrinks.
  Font(std::string family, std::string style, int samplingSize = 38);

  const std::string& Family() const { return m_family; }
  const std::string& Style() const { return m_style; }
  int SamplingSize() const { return m_samplingSize; }

  /// The font's own face, or its family's bold one. None, after an error in the log, on a system without fonts.
  std::shared_ptr<Typeface> Face(bool bold);

private:
  struct LazyFace {
    bool sought = false;
    std::shared_ptr<Typeface> face;
  };

  std::string m_family;
  std::string m_style;
  int m_samplingSize;
  LazyFace m_own;
  LazyFace m_bold;
};

/// The fonts asked, in order, for a character that a text's own font lacks, and for all of a text that has no font.
/// It starts out with Noto Sans CJK SC. A change does not reach text that is already laid out.
std::vector<std::shared_ptr<Font>>& FallbackFonts();

}  // namespace Velmor
