/*
 * Turns "#" and hexadecimal digits into channels from 0 to 1, and gives nothing for another length
 * or a character that is not a digit.
 */
#include "engine/core/color.h"

#include <charconv>

namespace Velmor {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() <= 4 ? 1 : 2;
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // So "#F80" equals "#FF8800": 8/15 and 136/255 are the same number.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Velmor
