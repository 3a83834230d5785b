// Texts that the host hands over to be shown. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace Kivo {

/// As many characters, as a reader sees them, as a title's label shows.
inline constexpr size_t MAX_TITLE_CHARACTERS = 64;

/// `text` cut to its first `characters` characters as a reader sees them, which is all that the label that shows it
/// can show: a text of megabytes would hold the main thread while it is laid out. A cut is logged, naming `what`.
std::string FitHostText(std::string text, size_t characters, std::string_view what);

}  // namespace Kivo
