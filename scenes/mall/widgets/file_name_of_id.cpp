/*
 * Escapes an id byte by byte into a file name: "a/b" becomes "a%2Fb".
 */
#include "scenes/mall/widgets/file_name_of_id.h"

namespace Kivo {

std::string FileNameOfId(std::string_view id) {
  constexpr char HEX[] = "0123456789ABCDEF";
  std::string name;
  name.reserve(id.size());
  for (const char c : id) {
    // Unsigned, since where char is signed a byte above 127 would give a negative index into HEX.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.';
    if (plain) {
      name += c;
    } else {
      name += '%';
      name += HEX[byte >> 4];
      name += HEX[byte & 15];
    }
  }
  return name;
}

}  // namespace Kivo
