// Reading the JSON that the host writes. It differs from ours in one thing: records may hold bytes.
#pragma once

#include "engine/io/json.h"
#include "engine/java/value.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct HostJson {
  /// Java's JSON writers disagree on a byte[]: some write base64, others an array of signed or unsigned numbers.
  static void Read(const Json& json, Java::Bytes& bytes);
};

/// Throws JsonError, as FromJson does.
template <class T>
T FromHostJson(std::string_view text) {
  T value{};
  ReadJson(Json::Parse(text), value, HostJson());
  return value;
}

/// What crosses as a Java String. The optional form tells null from empty.
template <class T>
concept HostText = Java::OneOf<T, std::string, std::optional<std::string>>;

}  // namespace Kivo
