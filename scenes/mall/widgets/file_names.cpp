/*
 * Turns an id into a part of a file name byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9".
 */
#include "scenes/mall/widgets/file_names.h"

namespace Kivo {
namespace {

bool IsKept(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-' ||
         byte == '_' || byte == '.';
}

}  // namespace

std::string PercentEncodeId(std::string_view id) {
  constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(id.size());
  for (const char character : id) {
    const auto byte = static_cast<unsigned char>(character);
    if (IsKept(byte)) {
      encoded += character;
    } else {
      encoded += '%';
      // The high four bits give the first digit and the low four the second: "/" is 0x2F, so "2"
      // and "F".
      encoded += DIGITS[byte >> 4];
      encoded += DIGITS[byte & 0xf];
    }
  }
  return encoded;
}

}  // namespace Kivo
