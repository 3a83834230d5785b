/*
 * Finds where text may be cut, using utf8proc's character data. Graphemes are found by asking
 * about each pair of neighbouring code points, with a state carried from pair to pair, and line
 * breaks by classing the two characters on either side. The views returned point into the caller's
 * text, which must outlive them.
 */
#include "engine/text/characters.h"

#include <utf8proc.h>

namespace Velmor {
namespace {

utf8proc_int32_t Code(char32_t character) { return static_cast<utf8proc_int32_t>(character); }

bool IsWide(char32_t character) { return utf8proc_charwidth(Code(character)) == 2; }

bool Opens(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(Code(character));
  return category == UTF8PROC_CATEGORY_PS || category == UTF8PROC_CATEGORY_PI;
}

bool Closes(char32_t character) {
  // Marks that must not start a line although Unicode does not class them as closing brackets or
  // final quotes.
  constexpr std::u32string_view STOPS = U",.:;!?%，。、：；！？％…·～";
  const utf8proc_category_t category = utf8proc_category(Code(character));
  return category == UTF8PROC_CATEGORY_PE || category == UTF8PROC_CATEGORY_PF || STOPS.find(character) != STOPS.npos;
}

}  // namespace

std::vector<std::u32string_view> SplitGraphemes(std::u32string_view text) {
  std::vector<std::u32string_view> graphemes;
  utf8proc_int32_t state = 0;
  size_t start = 0;
  for (size_t end = 1; end <= text.size(); ++end) {
    // The end of the text is tested first, so that text[end] is not read beyond it. The state must
    // last for the whole text, because sequences such as flags depend on more than two code
    // points.
    if (end == text.size() || utf8proc_grapheme_break_stateful(Code(text[end - 1]), Code(text[end]), &state)) {
      graphemes.push_back(text.substr(start, end - start));
      start = end;
    }
  }
  return graphemes;
}

std::string_view LeadingCharacters(std::string_view text, size_t count) {
  // Dividing keeps count * MAX_CHARACTER_BYTES from overflowing when the count is huge.
  const size_t bytes = count > text.size() / MAX_CHARACTER_BYTES ? text.size() : count * MAX_CHARACTER_BYTES;
  utf8proc_int32_t state = 0;
  utf8proc_int32_t previous = -1;
  size_t kept = 0;
  for (size_t at = 0; at < text.size();) {
    utf8proc_int32_t code = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at), text.size() - at, &code);
    const size_t step = length > 0 ? length : 1;
    if (length <= 0) code = 0xFFFD;
    // The bytes are one budget for the whole result: with a count of 2, one long character may
    // take more than 64 of the 128. This cut may split a grapheme, but not a code point.
    if (at + step > bytes) return text.substr(0, at);
    if (previous < 0 || utf8proc_grapheme_break_stateful(previous, code, &state)) {
      // Stops where the next grapheme starts, not where the last one does, so that trailing
      // accents are kept. With a count of 1, "e", U+0301 and "x" give the first two, 3 bytes.
      if (kept == count) return text.substr(0, at);
      ++kept;
    }
    previous = code;
    at += step;
  }
  return text;
}

bool IsWhiteSpace(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(Code(character));
  // Tab to carriage return and U+0085 are control characters to Unicode, so the space categories
  // miss them.
  return (character >= U'\t' && character <= U'\r') || character == U'\x85' || category == UTF8PROC_CATEGORY_ZS ||
         category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::u32string_view Trimmed(std::u32string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsBreakingSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // These refusals come first and so win over the wide characters below: no line ends between an
  // ideograph and "。". In a run of spaces the break falls after the last one.
  if (IsBreakingSpace(after) || Closes(after) || Opens(before)) return false;
  return IsBreakingSpace(before) || before == U'-' || IsWide(before) || IsWide(after);
}

}  // namespace Velmor
