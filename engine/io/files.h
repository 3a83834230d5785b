// Whole files, from any thread. Bytes travel in a std::string here as everywhere in this folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmor {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a new file that takes its name only when whole, renamed over the old one if there is one, so that a reader
/// sees the old file or the new one and never a part. A process that dies meanwhile leaves the old file, and nothing
/// else but in the instant between naming a replacement and renaming it. Makes missing folders. Throws
/// std::system_error, leaving the old file as it was; so does a path with a NUL in it, which writes nothing.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether outside text can name a file inside a folder without leading out of it.
bool IsPlainFileName(std::string_view name);

}  // namespace Velmor
