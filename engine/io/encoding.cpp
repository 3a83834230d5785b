/*
 * Converts bytes to and from text forms: digests and base64 through OpenSSL, Unicode through
 * utf8proc. The Unicode conversions go one character at a time through two helpers, one that takes
 * a character off UTF-8 and one that appends it. Both put U+FFFD in place of what is invalid, so
 * these conversions do not fail; bad base64 gives an empty optional instead.
 */
#include "engine/io/encoding.h"

#include <openssl/evp.h>
#include <utf8proc.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Velmor {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

// Clearing the low ten bits leaves the start of the surrogate's block: 0xD83D becomes 0xD800, so
// it is a high one.
bool IsHighSurrogate(char32_t unit) { return (unit & ~0x3FFU) == FIRST_HIGH_SURROGATE; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~0x3FFU) == FIRST_LOW_SURROGATE; }

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// Removes the first character of a text that is not empty.
char32_t TakeCharacter(std::string_view& utf8) {
  utf8proc_int32_t character = 0;
  const auto length = utf8proc_iterate(Unsigned(utf8), std::ssize(utf8), &character);
  // An invalid sequence gives a length below 1. Dropping one byte then keeps the callers' loops
  // moving, and decoding resumes at the very next byte.
  utf8.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : REPLACEMENT;
}

void AppendUtf8(std::string& utf8, char32_t character) {
  // Unpaired surrogates from UTF-16 arrive here as they are, and UTF-32 may also hold values above
  // 0x10FFFF; neither can be encoded.
  if (!utf8proc_codepoint_valid(utf8proc_int32_t(character))) character = REPLACEMENT;
  utf8proc_uint8_t bytes[4];
  utf8.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[16];
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string hex;
  // The high half of the byte comes first: 0x3C gives "3c".
  for (const unsigned char byte : digest) hex += {DIGITS[byte >> 4], DIGITS[byte & 15]};
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  // Four digits for every three bytes begun, and one more for the NUL that EVP_EncodeBlock writes.
  // Five bytes need 8 + 1 = 9; the resize then drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Unsigned(bytes), int(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
  // OpenSSL reads "=" as a zero digit wherever it stands, so the padding is checked and cut off here.
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // Without any "=", find gives npos, which is never below the size. "Q===" is refused: its first
  // "=" is at 1, before the two of the padding at 2.
  if (digits.find('=') < digits.size() - padding) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (digits.size() % 4 != 0) return std::nullopt;
  // The decoder counts padding as zero bytes, so a good text fills the whole buffer: "QUI=" gives
  // 3 bytes, and the resize below leaves the 2 of "AB".
  if (EVP_DecodeBlock(Writable(bytes), Unsigned(digits), int(digits.size())) != std::ssize(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string units;
  while (!utf8.empty()) {
    const char32_t character = TakeCharacter(utf8);
    if (character < FIRST_SUPPLEMENTARY) {
      units += char16_t(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give 0xD83D, and its low ten, 0x200,
      // give 0xDE00.
      units += char16_t(FIRST_HIGH_SURROGATE + ((character - FIRST_SUPPLEMENTARY) >> 10));
      units += char16_t(FIRST_LOW_SURROGATE + (character & 0x3FF));
    }
  }
  return units;
}

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) characters += TakeCharacter(utf8);
  return characters;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t character = utf16[i];
    if (IsHighSurrogate(character) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      // Undoes the split in ToUtf16, and steps over the low surrogate so that the loop does not
      // read it again.
      character = FIRST_SUPPLEMENTARY + ((character - FIRST_HIGH_SURROGATE) << 10) + (utf16[++i] - FIRST_LOW_SURROGATE);
    }
    AppendUtf8(utf8, character);
  }
  return utf8;
}

std::string ToUtf8(std::u32string_view utf32) {
  std::string utf8;
  for (const char32_t character : utf32) AppendUtf8(utf8, character);
  return utf8;
}

std::u16string_view Utf16Prefix(std::u16string_view utf16, size_t count) {
  if (count >= utf16.size()) return utf16;
  // A cut after 1 unit of the pair 0xD83D 0xDE00 gives an empty text. The test of count keeps the
  // index from running below zero.
  return utf16.substr(0, count > 0 && IsHighSurrogate(utf16[count - 1]) ? count - 1 : count);
}

}  // namespace Velmor
