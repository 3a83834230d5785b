/*
 * Reads a byte array from either JSON form, and bounds a text by its count of values.
 */
#include "runtime/bridge/host_json.h"

#include "engine/core/format.h"
#include "engine/io/encoding.h"

namespace Kivo {

void HostJson::Read(const Json& json, Java::Bytes& bytes) {
  // Cleared first, so null leaves no bytes and old content never mixes in.
  bytes = {};
  if (json.IsString()) {
    std::optional<std::string> decoded = FromBase64(json.AsString());
    if (!decoded) throw JsonError("the text is not base64");
    bytes.data = std::move(*decoded);
  } else if (!json.IsNull()) {
    for (const Json& item : json.AsArray()) {
      const int64_t byte = item.AsInt64();
      // Spans both signed and unsigned writers: -56 and 200 store the same byte, while 256 throws.
      if (byte < INT8_MIN || byte > UINT8_MAX) throw JsonError(item.Text() + " is not a byte");
      bytes.data.push_back(static_cast<char>(byte));
    }
  }
}

void HostJson::CheckSize(std::string_view text) {
  if (Json::CountValues(text) > MAX_VALUES) {
    throw JsonError(Format("the JSON text is too long: it has more than {0} values", MAX_VALUES));
  }
}

}  // namespace Kivo
