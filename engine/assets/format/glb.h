// The container of a binary glTF file: a header, a chunk of JSON and a chunk of bytes.
#pragma once

#include <string>
#include <string_view>

namespace Velmor {

struct GlbChunks {
  std::string_view json;
  std::string_view binary;
};

/// Views into `file`. A file that starts as JSON does is all JSON. Throws BundleError.
GlbChunks SplitGlb(std::string_view file);

std::string JoinGlb(GlbChunks chunks);

}  // namespace Velmor
