#include "engine/io/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace Velmor {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

bool WriteDurably(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  // Without this, a power cut could leave the new name on an empty file.
  return fdatasync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;

  // The size is only a hint: the file may have been replaced since it was measured.
  std::string bytes;
  bytes.reserve(size);
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::string temporary = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());

  const bool replaced = WriteDurably(descriptor, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0;
  const int error = errno;
  close(descriptor);
  if (replaced) return;
  unlink(temporary.c_str());
  throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view FORBIDDEN("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == name.npos;
}

}  // namespace Velmor
