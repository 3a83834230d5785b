// Comparing and hashing the names of scene objects without making a text of them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Good until the node is renamed or destroyed.
inline const char* NamePointer(const Node& node) { return node.Name().c_str(); }
inline const char* NamePointer(const Component& component) { return NamePointer(component.GetNode()); }

/// For zero-terminated byte strings.
struct UTF8Comparer {
  static bool Equals(const char* x, const char* y) { return std::strcmp(x, y) == 0; }
  static bool Equals(const char* x, std::string_view bytes) { return x == bytes; }

  static int32_t GetHashCode(const char* text) {
    uint32_t hash = 5381;
    for (const unsigned char byte : std::string_view(text)) hash = (hash * 33) ^ byte;
    return static_cast<int32_t>(hash);
  }
};

}  // namespace Kivo
