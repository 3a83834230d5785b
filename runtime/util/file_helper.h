// Deleting a file that may not be there.
#pragma once

#include <filesystem>

#include "runtime/namespaces.h"

namespace Kivo::FileHelper {

/// A missing file, or a folder of that name, is left alone. Throws when the deletion itself fails.
inline void DeleteFile(const std::filesystem::path& path) {
  std::error_code unreachable;
  if (std::filesystem::is_regular_file(path, unreachable)) std::filesystem::remove(path);
}

}  // namespace Kivo::FileHelper
