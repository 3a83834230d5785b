// Parses whatever libFuzzer makes up as JSON from the host, a server or the CDN, as the module reads each: the parser,
// and then the reading into records of every kind of field that such records hold. A refusal (JsonError) is fine; any
// other exception, a crash, a report of the sanitizers, a hang or a tree whose text does not read back as itself is a
// finding.
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "avatar/records/face_config.h"
#include "avatar/records/face_data.h"
#include "avatar/records/role_config.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "runtime/bridge/host_json.h"
#include "runtime/bridge/qr_code.h"

using namespace Kivo;

namespace {

enum class Kind : int32_t { None = 0, Some = 1, Other = 3 };

struct Inner {
  int32_t count = 0;
  uint8_t small = 0;
  float ratio = 0;
  std::optional<std::string> label;
  VELMOR_FIELDS(count, small, ratio, label)
};

/// A record of every kind of field that records read from outside hold.
struct Record {
  int64_t id = 0;
  uint64_t uid = 0;
  bool flag = false;
  double value = 0;
  std::string name;
  std::vector<int64_t> ids;
  std::vector<Inner> items;
  std::map<std::string, int> byName;
  std::map<int64_t, std::string> byId;
  std::array<float, 3> position{};
  std::shared_ptr<Inner> shared;
  Json raw;
  // Read from an object of its components or from a list of them, by position.
  Vec3 point{};
  Color tint;
  Kind kind = Kind::None;
  std::vector<int8_t> signedBytes;
  VELMOR_FIELDS(id, uid, flag, value, name, ids, items, byName, byId, position, shared, raw, point, tint, kind,
                signedBytes)
};

size_t CountValues(const Json& json) {
  size_t count = 1;
  if (json.IsArray()) {
    for (const Json& item : json.AsArray()) count += CountValues(item);
  } else if (json.IsObject()) {
    for (const auto& member : json.AsObject()) count += CountValues(member.value);
  }
  return count;
}

/// Read as the bridge reads a host's argument; what was read is then written and read again, as the preferences and
/// the caches do.
template <class T>
void Read(std::string_view text) {
  try {
    const T value = FromHostJson<T>(text);
    const std::string written = ToJson(value);
    if (ToJson(FromHostJson<T>(written)) != written) std::abort();
  } catch (const JsonError&) {
  }
}

/// Read as the module reads the records that the CDN and the servers send.
template <class T>
void ReadRecord(std::string_view text) {
  try {
    FromHostJson<T>(text);
  } catch (const JsonError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Json json;
  try {
    json = Json::Parse(text);
  } catch (const JsonError&) {
    return 0;
  }
  // The compact text of a tree parses to a tree of the same text.
  const std::string compact = json.Text();
  if (Json::Parse(compact).Text() != compact) std::abort();
  if (Json::CountValues(text) < CountValues(json)) std::abort();

  Read<Record>(text);
  Read<std::vector<Record>>(text);
  Read<std::map<std::string, Record>>(text);
  Read<std::optional<std::vector<std::string>>>(text);
  ReadRecord<GRoleConfig>(text);
  ReadRecord<FaceConfig>(text);
  ReadRecord<FaceData>(text);
  ReadRecord<QRCode::Matrix>(text);  // bytes inside a record
  try {
    FromHostJson<Java::Bytes>(text);  // a byte[], which the host writes in more than one way
  } catch (const JsonError&) {
  }
  return 0;
}
