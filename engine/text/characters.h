// What Unicode says about where text may be cut: into the characters a reader sees, and into lines.
#pragma once

#include <string_view>
#include <vector>

namespace Velmor {

/// Splits text into what a reader sees as one character each: a letter with its accents, or a whole emoji.
std::vector<std::u32string_view> SplitGraphemes(std::u32string_view text);

/// A space of any width, a tab, or anything that ends a line.
bool IsWhiteSpace(char32_t character);

/// Without the white space at both ends.
std::u32string_view Trimmed(std::u32string_view text);

/// A space at which a line may end.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after a space or a hyphen and on either side of an ideograph, but
/// so that no line starts with closing punctuation or ends with an opening bracket.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Velmor
