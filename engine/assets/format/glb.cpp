/*
 * Splits a glTF file into its JSON and binary chunks, and joins them again. Reading moves a view
 * forward through Take, which checks the remaining size, so nothing is copied. Writing builds the
 * chunks first, because the header states the total length.
 */
#include "engine/assets/format/glb.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/assets/format/checks.h"

namespace Velmor {
namespace {

static_assert(std::endian::native == std::endian::little, "glTF's numbers are copied as they lie");

constexpr std::string_view MAGIC = "glTF";
constexpr std::string_view JSON_CHUNK = "JSON";
// The length is explicit because the fourth byte is a zero, at which a plain literal would end.
constexpr std::string_view BINARY_CHUNK{"BIN\0", 4};
constexpr uint32_t VERSION = 2;
constexpr size_t HEADER_SIZE = 12;

std::string_view Take(std::string_view& rest, size_t size) {
  Require(size <= rest.size(), "the file is truncated");
  const std::string_view taken = rest.substr(0, size);
  rest.remove_prefix(size);
  return taken;
}

uint32_t TakeNumber(std::string_view& rest) {
  uint32_t number;
  // Copied rather than cast, since the view may start at any address.
  std::memcpy(&number, Take(rest, sizeof number).data(), sizeof number);
  return number;
}

void AppendNumber(std::string& file, size_t number) {
  const auto narrow = static_cast<uint32_t>(number);
  file.append(reinterpret_cast<const char*>(&narrow), sizeof narrow);
}

void AppendChunk(std::string& file, std::string_view type, std::string_view content, char filler) {
  // Distance to the next multiple of 4: 5 bytes need 3 more. The chunk's stated size includes
  // them.
  const size_t padding = -content.size() % 4;
  AppendNumber(file, content.size() + padding);
  file.append(type).append(content).append(padding, filler);
}

}  // namespace

GlbChunks SplitGlb(std::string_view file) {
  if (!file.starts_with(MAGIC)) {
    // Skips white space and the bytes of a UTF-8 byte order mark, but the view returned still
    // contains them.
    const size_t start = file.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    Require(start != file.npos && file[start] == '{', "this is not a glTF file");
    return {.json = file};
  }

  std::string_view rest = file.substr(MAGIC.size());
  const uint32_t version = TakeNumber(rest);
  if (version != VERSION) {
    throw BundleError("only glTF 2.0 is read, and this is a binary file of version " + std::to_string(version));
  }
  const size_t length = TakeNumber(rest);
  // Keeps the subtraction below from wrapping around.
  Require(length >= HEADER_SIZE, "the file's header is damaged");
  // Bytes beyond the stated length are ignored.
  rest = Take(rest, length - HEADER_SIZE);

  GlbChunks chunks;
  while (!rest.empty()) {
    const size_t size = TakeNumber(rest);
    const std::string_view type = Take(rest, JSON_CHUNK.size());
    const std::string_view content = Take(rest, size);
    // Chunks of other types are passed over. If a type occurs twice, the last one counts.
    if (type == JSON_CHUNK) chunks.json = content;
    if (type == BINARY_CHUNK) chunks.binary = content;
  }
  return chunks;
}

std::string JoinGlb(GlbChunks chunks) {
  std::string body;
  AppendChunk(body, JSON_CHUNK, chunks.json, ' ');
  if (!chunks.binary.empty()) AppendChunk(body, BINARY_CHUNK, chunks.binary, '\0');

  std::string file(MAGIC);
  AppendNumber(file, VERSION);
  // The total covers the 12 bytes of the header too.
  AppendNumber(file, HEADER_SIZE + body.size());
  return file + body;
}

}  // namespace Velmor
