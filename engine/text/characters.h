// What Unicode says about where text may be cut: into the characters a reader sees, and into lines.
#pragma once

#include <string_view>
#include <vector>

namespace Velmor {

/// Splits text into what a reader sees as one character each: a letter with its accents, or a whole emoji.
std::vector<std::u32string_view> SplitGraphemes(std::u32string_view text);

/// The start of UTF-8 text that holds its first `count` characters as a reader sees them, and no more than
/// MAX_CHARACTER_BYTES bytes for each. It reads no further than it keeps, so that it is as quick for a text of
/// megabytes. A byte that is no UTF-8 counts as a character.
std::string_view LeadingCharacters(std::string_view text, size_t count);
inline constexpr size_t MAX_CHARACTER_BYTES = 64;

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
