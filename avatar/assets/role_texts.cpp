/*
 * Builds both texts through Format, with upper-case digits for bytes and lower-case ones for
 * colours.
 */
#include "avatar/assets/role_texts.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace Kivo::RoleUtils {

std::string ByteToHex(std::string_view bytes) {
  std::string text;
  // Unsigned, so that bytes from 0x80 up are not taken for negative numbers.
  for (const unsigned char byte : bytes) text += Format(text.empty() ? "{0:X2}" : " {0:X2}", byte);
  return text;
}

std::string ConvertColorHex(const Velmor::Color& color) {
  // Rounded, then clamped: 0.2 gives 51, written 33, and 2 gives 510, clamped to 255.
  const auto level = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
  return Format("#{0:x2}{1:x2}{2:x2}", level(color.r), level(color.g), level(color.b));
}

}  // namespace Kivo::RoleUtils
