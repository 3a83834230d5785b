// A file that was built into the library by kivo_embed (cmake/embed.cmake).
#pragma once

#include <span>
#include <string_view>

namespace Velmor {

struct EmbeddedFile {
  /// From the project's root.
  std::string_view path;
  std::string_view bytes;
};

}  // namespace Velmor
