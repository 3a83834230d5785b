// White space around a text.
#pragma once

#include <string_view>

namespace Kivo {

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

inline std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

}  // namespace Kivo
