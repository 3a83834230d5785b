// Reading the JSON that the host writes. It differs from ours in one thing: records may hold bytes.
#pragma once

#include "engine/io/json.h"
#include "engine/java/value.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct HostJson {
  /// As many as a host's texts may hold. A list of a million ids would hold up the main thread for a second.
  static constexpr size_t MAX_VALUES = 100'000;

  /// Java's JSON writers disagree on a byte[]: some write base64, others an array of signed or unsigned numbers.
  static void Read(const Json& json, Java::Bytes& bytes);
  /// Throws JsonError for a text of more than MAX_VALUES values.
  static void CheckSize(std::string_view text);
};

/// Throws JsonError, as FromJson does, and also for a text of more than HostJson::MAX_VALUES values.
template <class T>
T FromHostJson(std::string_view text) {
  HostJson::CheckSize(text);
  T value{};
  ReadJson(Json::Parse(text), value, HostJson());
  return value;
}

/// What crosses as a Java String. The optional form tells null from empty.
template <class T>
concept HostText = Java::OneOf<T, std::string, std::optional<std::string>>;

}  // namespace Kivo
