/*
 * Translates values in both directions between Java and JSON, and splits the dotted names of
 * calls. The round trip is not exact: bytes come back as a base64 string.
 */
#include "standin/host/values.h"

#include <utility>

#include "engine/io/encoding.h"

namespace Standin {

Json AsJson(const Java::Value& value) {
  return std::visit(
      []<class T>(const T& content) -> Json {
        if constexpr (std::same_as<T, Java::Bytes>) return ToBase64(content.data);
        if constexpr (Java::Primitive<T> || std::same_as<T, std::string>) return content;
        return {};
      },
      value.Content());
}

Java::Value AsJava(const Json& json) {
  if (json.IsNull()) return nullptr;
  if (json.IsBool()) return json.AsBool();
  if (json.IsString()) return json.AsString();
  if (!json.IsNumber()) return json.Text();
  // The written form decides, not the value: 5.0 and 1e3 become doubles, while 5 goes on to the
  // integers.
  if (json.Text().find_first_of(".eE") != std::string::npos) return json.AsDouble();
  const int64_t whole = json.AsInt64();
  // 2147483647 is still an int, and 2147483648 becomes a long.
  return std::in_range<int32_t>(whole) ? Java::Value(static_cast<int32_t>(whole)) : Java::Value(whole);
}

std::vector<Java::Value> AsJava(const Json::Array& arguments) {
  std::vector<Java::Value> values;
  for (const Json& argument : arguments) values.push_back(AsJava(argument));
  return values;
}

std::pair<std::string, std::string> SplitName(const std::string& name) {
  // Only the first dot splits, so "A.b.c" gives "A" and "b.c".
  const size_t dot = name.find('.');
  if (dot == std::string::npos) throw std::invalid_argument("expected Module.Method, not " + name);
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace Standin
