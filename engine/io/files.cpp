#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace Velmor {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

constexpr int MAX_NAMING_ATTEMPTS = 100;

struct Descriptor {
  int number = -1;

  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
};

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
  throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

bool WriteDurably(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  // Without this, a power cut could leave the new name on an empty file.
  return fdatasync(descriptor) == 0;
}

/// A name beside `path` that no other write of this process is using.
std::string TemporaryName(const std::filesystem::path& path) {
  static std::atomic<uint64_t> count;
  return path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(count++);
}

/// Names the unnamed file. False when the name is taken.
bool Name(const Descriptor& file, const std::string& name, const std::filesystem::path& path) {
  const std::string unnamed = "/proc/self/fd/" + std::to_string(file.number);
  if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != EEXIST) Fail(path, errno);
  return false;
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
  // The system would cut the name at a NUL, and every temporary name beside it at the same place.
  if (path.native().find('\0') != std::string::npos) Fail(path, EINVAL);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::filesystem::create_directories(folder);

  // The new file has no name until it is whole, so that a process that dies while writing leaves nothing. A file
  // system without unnamed files gets a named one, which such a death leaves behind.
  Descriptor file{open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)};
  std::string temporary;
  if (file.number < 0) {
    if (errno != EOPNOTSUPP && errno != EISDIR) Fail(path, errno);
    temporary = path.string() + ".XXXXXX";
    file.number = mkstemp(temporary.data());
    if (file.number < 0) Fail(path, errno);
  }
  const auto fail = [&](int error) {
    if (!temporary.empty()) unlink(temporary.c_str());
    Fail(path, error);
  };
  if (!WriteDurably(file.number, bytes)) fail(errno);
  if (temporary.empty()) {
    // A new file takes its name at once. One that replaces another is named beside it and renamed over it: a process
    // that dies between those two calls leaves that name behind.
    if (Name(file, path.string(), path)) return;
    // Each name is new to this process, so only another process that takes them all could keep this going.
    for (int attempt = 0; !Name(file, temporary = TemporaryName(path), path); ++attempt) {
      if (attempt == MAX_NAMING_ATTEMPTS) Fail(path, EEXIST);
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view FORBIDDEN("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == name.npos;
}

}  // namespace Velmor
