// Hashes, base64, and the conversion between the module's UTF-8 and Java's UTF-16. All of it works on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmor {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing for text that is not padded, standard base64.
std::optional<std::string> FromBase64(std::string_view text);

// In each of these, invalid UTF-8 and unpaired surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);

/// The first `count` UTF-16 units, or one fewer where the last would be half of a pair. Texts whose lengths are
/// counted in those units are cut with it.
std::u16string_view Utf16Prefix(std::u16string_view utf16, size_t count);

}  // namespace Velmor
