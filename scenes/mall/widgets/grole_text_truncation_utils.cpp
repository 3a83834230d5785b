#include "scenes/mall/widgets/grole_text_truncation_utils.h"

#include "engine/io/encoding.h"
#include "engine/text/characters.h"

namespace Pellix {

void GRoleTextTruncationUtils::textTruncation(Label& text, const std::string& parsedText) {
  const float available = text.GetElement().Width() - text.Style().size;
  if (text.PreferredWidth(parsedText) <= available) return text.SetText(parsedText);
  const std::u32string characters = ToUtf32(parsedText);
  std::string kept;
  float width = 0;
  for (const std::u32string_view grapheme : SplitGraphemes(characters)) {
    const std::string piece = ToUtf8(grapheme);
    width += text.PreferredWidth(piece);
    if (width > available) break;
    kept += piece;
  }
  text.SetText(kept + "...");
}

}  // namespace Pellix
