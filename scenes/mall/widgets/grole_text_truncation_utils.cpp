/*
 * Sets a text whole when it fits its label, and otherwise adds up the widths of its graphemes
 * until the next would not fit.
 */
#include "scenes/mall/widgets/grole_text_truncation_utils.h"

#include "engine/core/node.h"
#include "engine/io/encoding.h"
#include "engine/text/characters.h"
#include "engine/ui/element.h"

namespace Pellix {

void GRoleTextTruncationUtils::textTruncation(Label& text, const std::string& parsedText) {
  const float available = text.GetNode().GetComponent<Element>()->SizeDelta().x - text.Style().size;
  if (text.PreferredWidth(parsedText) <= available) return text.SetText(parsedText);

  const std::u32string whole = ToUtf32(parsedText);
  std::u32string kept;
  float width = 0;
  for (const std::u32string_view element : SplitGraphemes(whole)) {
    // With 100 available and graphemes 30 wide, three are kept (90), as the fourth would make 120.
    width += text.PreferredWidth(ToUtf8(element));
    if (width > available) break;
    kept += element;
  }
  text.SetText(ToUtf8(kept) + "...");
}

}  // namespace Pellix
