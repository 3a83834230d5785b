/*
 * Opens a glTF file and turns its accessors into plain arrays of floats or integers. The
 * constructor splits the file, parses its JSON into records and lists one byte view for each
 * buffer; later reads go from accessor to buffer view to those bytes, so they need the list
 * complete. Read sizes and charges the result, Unpack converts the stored component type, and
 * ApplySparse overwrites single elements last. Two running totals, bytes charged and JSON values
 * counted, span the life of the source and are never given back.
 */
#include "engine/assets/format/gltf_source.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/format/checks.h"
#include "engine/assets/format/glb.h"
#include "engine/io/encoding.h"

namespace Velmor {
namespace {

using Gltf::Scalar;

constexpr uint64_t MAX_UNPACKED_BYTES = 256 << 20;
/// A value of three characters can become a record of some hundred bytes.
constexpr size_t MAX_JSON_VALUES = 400'000;

/// Numbers lying in a buffer view, `width` to an element.
struct Elements {
  std::string_view bytes;
  uint64_t offset = 0;
  // From one element to the next; 0 when they are packed.
  uint64_t stride = 0;
  // At least 1 when it reaches UnpackAs, which subtracts one from it; Read and ApplySparse both
  // refuse 0 first.
  uint64_t count = 0;
  size_t width = 1;
  Scalar scalar{};
  bool normalized = false;
};

template <typename Stored, typename Number>
void UnpackAs(const Elements& from, Number* out) {
  const uint64_t size = sizeof(Stored) * from.width;
  const uint64_t stride = from.stride ? from.stride : size;
  Require(stride >= size, "its elements overlap");
  // The last element needs only its own size, not a whole stride. With offset 4, stride 16, size
  // 12 and 3 elements, 4 + 32 + 12 = 48 bytes must be there.
  Require(from.offset + stride * (from.count - 1) + size <= from.bytes.size(), "it reaches beyond its buffer view");

  for (uint64_t element = 0; element < from.count; ++element) {
    const char* bytes = from.bytes.data() + from.offset + element * stride;
    for (size_t i = 0; i < from.width; ++i, ++out) {
      Stored stored;
      // Copied rather than read through a cast pointer, because the offset and stride need not
      // suit the alignment of Stored.
      std::memcpy(&stored, bytes + i * sizeof stored, sizeof stored);
      *out = static_cast<Number>(stored);
      if constexpr (std::floating_point<Number> && std::integral<Stored>) {
        // Signed types have one more negative value than positive ones: int8 -128 / 127 is about
        // -1.008, so it is clamped to -1. An unsigned 255 / 255 gives 1.
        if (from.normalized) *out = std::max(*out / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f);
      }
    }
  }
}

template <typename Number>
void Unpack(const Elements& from, Number* out) {
  if (from.scalar == Scalar::Uint8) return UnpackAs<uint8_t>(from, out);
  if (from.scalar == Scalar::Uint16) return UnpackAs<uint16_t>(from, out);
  if (from.scalar == Scalar::Uint32) return UnpackAs<uint32_t>(from, out);
  // Signed and float components are taken only when floats are asked for. For integers they fall
  // through to the error, so an index or joint is never made from a negative number.
  if constexpr (std::floating_point<Number>) {
    if (from.scalar == Scalar::Int8) return UnpackAs<int8_t>(from, out);
    if (from.scalar == Scalar::Int16) return UnpackAs<int16_t>(from, out);
    if (from.scalar == Scalar::Float) return UnpackAs<float>(from, out);
  }
  throw BundleError("its component type is wrong");
}

/// Before anything else is read: a file of another version would be refused for a difference of its format.
void RequireVersion2(const Json& json) {
  const Json* asset = json.IsObject() ? json.Find("asset") : nullptr;
  const Json* version = asset && asset->IsObject() ? asset->Find("version") : nullptr;
  // Accepts any 2.x given as a string. A version written as a JSON number is refused below, and
  // quoted there by its text.
  if (version && version->IsString() && version->AsString().starts_with("2.")) return;
  if (!version) throw BundleError("only glTF 2.0 is read, and this file names no version");
  throw BundleError("only glTF 2.0 is read, and this file is of version " +
                    (version->IsString() ? version->AsString() : version->Text()));
}

}  // namespace

GltfSource::GltfSource(std::string_view file, const SideFileReader& sideFiles) : m_sideFiles(sideFiles) {
  Charge(file.size());
  const GlbChunks chunks = SplitGlb(file);
  const Json json = Parse(chunks.json);
  // Must come before ReadJson, whose complaint about some field would hide the real reason.
  RequireVersion2(json);
  ReadJson(json, m_records);
  if (!m_records.extensionsRequired.empty()) {
    throw BundleError("the file needs the extension " + m_records.extensionsRequired.front());
  }

  ForEach("buffer", m_records.buffers, [&](const Gltf::Buffer& buffer) {
    // The views in m_buffers point into these strings, so they must not move. A deque leaves its
    // elements in place when it grows at the end; a vector would move them, and short strings hold
    // their characters inside themselves. A buffer without a URI takes the binary chunk.
    const std::string_view bytes = buffer.uri ? m_fetched.emplace_back(Fetch(*buffer.uri)) : chunks.binary;
    Require(buffer.byteLength <= bytes.size(), "it is shorter than it says");
    // Cut to the declared length, so that buffer views are measured against that and not against
    // padding or surplus bytes.
    m_buffers.push_back(bytes.substr(0, buffer.byteLength));
  });
}

size_t GltfSource::Width(int accessor) const {
  const std::string& type = At(m_records.accessors, accessor, "accessor").type;
  for (size_t width : {1, 2, 3, 4, 16}) {
    if (type == Gltf::AccessorType(width)) return width;
  }
  // No width matched. Read compares this with the width asked for, so such an accessor is refused
  // there.
  return 0;
}

std::vector<float> GltfSource::Floats(int accessor, size_t width) { return Read<float>(accessor, width); }

std::vector<uint32_t> GltfSource::Integers(int accessor, size_t width) { return Read<uint32_t>(accessor, width); }

std::string GltfSource::ImageBytes(const Gltf::Image& image) {
  // A URI wins over a buffer view when an image has both.
  if (image.uri) return Fetch(*image.uri);
  return Bytes(image.bufferView.value_or(NO_INDEX));
}

std::string GltfSource::Bytes(int bufferView) {
  const std::string_view bytes = View(bufferView);
  Charge(bytes.size());
  return std::string(bytes);
}

void GltfSource::Charge(uint64_t bytes) {
  m_charged += bytes;
  Require(m_charged <= MAX_UNPACKED_BYTES, "the content unpacks to an absurd size");
}

// Only the very first character counts: "[1]" is JSON text, while " [1]" stays an ordinary string.
bool GltfSource::IsJsonText(const Json& value) { return value.IsString() && value.AsString().find_first_of("[{") == 0; }

Json GltfSource::Parse(std::string_view text) {
  // Counted before parsing, so that an overlong text is refused before its values take memory. The
  // total includes JSON nested in strings, which Extras parses through here too.
  m_jsonValues += Json::CountValues(text);
  Require(m_jsonValues <= MAX_JSON_VALUES, "the file's JSON is absurdly long");
  return Json::Parse(text);
}

std::string GltfSource::Fetch(const std::string& uri) {
  Charge(uri.size());
  std::optional<std::string> bytes;
  if (uri.starts_with("data:")) {
    // Whatever stands before the comma, such as the media type, is ignored.
    bytes = FromBase64(std::string_view(uri).substr(uri.find(',') + 1));
    Require(bytes.has_value(), "its embedded data is not base64");
  } else {
    if (m_sideFiles) bytes = m_sideFiles(uri);
    Require(bytes.has_value(), "it is in another file, which is not to be had");
  }
  Charge(bytes->size());
  return std::move(*bytes);
}

std::string_view GltfSource::View(int index) const {
  const Gltf::BufferView& view = At(m_records.bufferViews, index, "buffer view");
  const std::string_view buffer = At(m_buffers, view.buffer, "buffer");
  // Widened before the addition, so that offset plus length cannot wrap in a narrower type.
  Require(uint64_t{view.byteOffset} + view.byteLength <= buffer.size(), "its buffer view reaches beyond the buffer");
  return buffer.substr(view.byteOffset, view.byteLength);
}

template <typename Number>
std::vector<Number> GltfSource::Read(int index, size_t width) {
  const Gltf::Accessor& accessor = At(m_records.accessors, index, "accessor");
  return Within("accessor", index, [&] {
    Require(Width(index) == width, "its type is wrong");
    Require(accessor.count > 0, "it is empty");
    // Charged before the allocation: an accessor without a buffer view can ask for any count at no
    // cost in file size. 1000 elements of 3 floats cost 12000 bytes.
    Charge(uint64_t{accessor.count} * width * sizeof(Number));

    // Starts as zeros, which is what an accessor without a buffer view holds until its sparse part
    // is applied.
    std::vector<Number> numbers(accessor.count * width);
    if (accessor.bufferView) {
      const std::string_view bytes = View(*accessor.bufferView);
      // View has already looked this index up through At, so it can be used directly here.
      const uint64_t stride = m_records.bufferViews[*accessor.bufferView].byteStride.value_or(0);
      Unpack({bytes, accessor.byteOffset.value_or(0), stride, accessor.count, width, accessor.componentType,
              accessor.normalized.value_or(false)},
             numbers.data());
    }
    if (accessor.sparse) ApplySparse(accessor, width, numbers);
    return numbers;
  });
}

template <typename Number>
void GltfSource::ApplySparse(const Gltf::Accessor& accessor, size_t width, std::vector<Number>& numbers) const {
  const auto& [count, indexPart, valuePart] = *accessor.sparse;
  // The upper bound also keeps the two temporary arrays below no longer than the accessor itself,
  // as they are not charged.
  Require(count > 0 && count <= accessor.count, "its sparse count is wrong");

  std::vector<uint32_t> indices(count);
  Unpack({View(indexPart.bufferView), indexPart.byteOffset, 0, count, 1, indexPart.componentType.value_or(Scalar{})},
         indices.data());
  std::vector<Number> values(count * width);
  Unpack({View(valuePart.bufferView), valuePart.byteOffset, 0, count, width, accessor.componentType,
          accessor.normalized.value_or(false)},
         values.data());

  for (size_t i = 0; i < count; ++i) {
    Require(indices[i] < accessor.count, "a sparse index is out of range");
    // With width 3, the second sparse element and index 5, values 3 to 5 go to numbers 15 to 17.
    // If an index comes twice, the later one stays.
    std::copy_n(&values[i * width], width, &numbers[indices[i] * width]);
  }
}

}  // namespace Velmor
