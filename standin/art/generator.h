// Writes the sample content: every bundle that the manifest lists, and the role and mall configuration.

#pragma once

#include <filesystem>

namespace Standin::Art {

// Lays the files out below `cdn` as the content server serves them. Throws, naming the bundle, if one cannot be made.
void GenerateContent(const std::filesystem::path& cdn);

}  // namespace Standin::Art
