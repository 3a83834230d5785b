// Records as JSON. A record lists its fields once, and that list serves both directions:
//
//   struct Outfit {
//     int64_t id = 0;
//     std::vector<std::string> tags;
//     bool isDefault = false;
//     VELMOR_FIELDS(id, tags, isDefault)
//     static constexpr JsonName JSON_NAMES[] = {{"isDefault", "default"}};  // only where a key differs
//   };
//
//   auto outfit = FromJson<Outfit>(text);
//   text = ToJson(outfit);
//
// Fields may be booleans, numbers, enumerations (as numbers), strings, records, Json, vectors, arrays, maps keyed by
// strings, integers or enumerations, optionals and shared pointers (null when empty), and the maths vectors,
// quaternions and colours (written as {"x":…} or {"r":…}; read from that or from an array).
//
// Reading ignores unknown keys and keeps the defaults of missing ones. A null empties a string, container, optional
// or pointer and leaves anything else as it is.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/fields.h"
#include "engine/io/json_value.h"

namespace Velmor {

/// Gives a field of a record another key.
struct JsonName {
  std::string_view field;
  std::string_view key;
};

/// A context teaches ReadJson field types of the caller's own, at any depth: wherever it has a method
/// `void Read(const Json&, T&)` for a value's type, that method reads the value. This one has none.
struct PlainJson {};

template <class T, class Context = PlainJson>
void ReadJson(const Json& json, T& value, Context&& context = {});

template <class T>
Json WriteJson(const T& value);

/// Throws JsonError for invalid text and for values that do not fit. Ask for an optional or a shared pointer to tell
/// "null" from an empty record.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  ReadJson(Json::Parse(text), value);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(value).Text();
}

namespace JsonDetail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires(T& map) { map[map.begin()->first] = map.begin()->second; };
template <class T>
concept List = requires(T& list) { list.push_back(*list.begin()); };
template <class T>
concept FixedArray = std::same_as<T, std::array<typename T::value_type, sizeof(T) / sizeof(typename T::value_type)>>;

/// Calls `visit(key, field)` for the fields of a record, or the components of a vector, quaternion or colour.
template <class T, class Visitor>
void VisitKeys(T& value, Visitor visit) {
  if constexpr (HasFields<T>) {
    value.VisitFields([&](std::string_view key, auto& field) {
      if constexpr (requires { T::JSON_NAMES; }) {
        for (const JsonName& name : T::JSON_NAMES) {
          if (name.field == key) return visit(name.key, field);
        }
      }
      visit(key, field);
    });
  } else if constexpr (requires { value.x; }) {
    visit("x", value.x);
    visit("y", value.y);
    if constexpr (requires { value.z; }) visit("z", value.z);
    if constexpr (requires { value.w; }) visit("w", value.w);
    if constexpr (requires { value.width; }) visit("width", value.width);
    if constexpr (requires { value.height; }) visit("height", value.height);
  } else {
    static_assert(requires { value.r; }, "This type has no JSON form: list its fields with VELMOR_FIELDS");
    visit("r", value.r);
    visit("g", value.g);
    visit("b", value.b);
    visit("a", value.a);
  }
}

template <class Integer>
Integer ReadInteger(const Json& json) {
  using Wide = std::conditional_t<std::is_signed_v<Integer>, int64_t, uint64_t>;
  const Wide wide = std::is_signed_v<Integer> ? Wide(json.AsInt64()) : Wide(json.AsUint64());
  if (Wide(Integer(wide)) != wide) throw JsonError(json.Text() + " is out of range");
  return Integer(wide);
}

template <class T>
T ReadScalar(const Json& json) {
  if constexpr (std::same_as<T, bool>) {
    return json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    return T(ReadInteger<std::underlying_type_t<T>>(json));
  } else if constexpr (std::integral<T>) {
    return ReadInteger<T>(json);
  } else {
    return T(json.AsDouble());
  }
}

template <class T, class Context>
void ReadMap(const Json& json, T& map, Context& context) {
  map = T();
  if (json.IsNull()) return;
  for (const auto& [name, item] : json.AsObject()) {
    std::remove_cvref_t<decltype(map.begin()->first)> key{};
    ReadJson(Json(name), key);
    ReadJson(item, map[key], context);
  }
}

template <class T, class Context>
void ReadList(const Json& json, T& list, Context& context) {
  list.clear();
  if (json.IsNull()) return;
  for (const Json& item : json.AsArray()) {
    typename T::value_type element{};
    ReadJson(item, element, context);
    list.push_back(std::move(element));
  }
}

template <class T, class Context>
void ReadFields(const Json& json, T& value, Context& context) {
  const bool byPosition = !HasFields<T> && json.IsArray();
  if (!byPosition) json.AsObject();
  size_t position = 0;
  VisitKeys(value, [&](std::string_view key, auto& field) {
    const Json* item = json.Find(key);
    if (byPosition && position < json.AsArray().size()) item = &json.AsArray()[position++];
    try {
      if (item) ReadJson(*item, field, context);
    } catch (const JsonError& error) {
      throw JsonError(std::string(key) + ": " + error.what());
    }
  });
}

}  // namespace JsonDetail

template <class T, class Context>
void ReadJson(const Json& json, T& value, Context&& context) {
  using namespace JsonDetail;
  if constexpr (requires { context.Read(json, value); }) {
    context.Read(json, value);
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.IsNull() ? std::string() : json.AsString();
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (!json.IsNull()) value = ReadScalar<T>(json);
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!json.IsNull()) ReadJson(json, *(value = typename T::value_type{}), context);
  } else if constexpr (Shared<T>) {
    auto target = json.IsNull() ? nullptr : std::make_shared<std::remove_const_t<typename T::element_type>>();
    if (target) ReadJson(json, *target, context);
    value = std::move(target);
  } else if constexpr (Map<T>) {
    ReadMap(json, value, context);
  } else if constexpr (List<T>) {
    ReadList(json, value, context);
  } else if constexpr (FixedArray<T>) {
    if (json.IsNull()) return;
    const Json::Array& items = json.AsArray();
    for (size_t i = 0; i < items.size() && i < value.size(); ++i) ReadJson(items[i], value[i], context);
  } else {
    if (!json.IsNull()) ReadFields(json, value, context);
  }
}

template <class T>
Json WriteJson(const T& value) {
  using namespace JsonDetail;
  if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T>) {
    return Json(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return Json(std::string(value));
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (Optional<T> || Shared<T>) {
    return value ? WriteJson(*value) : Json();
  } else if constexpr (Map<T>) {
    Json::Object members;
    for (const auto& [key, item] : value) members.push_back({WriteJson(key).AsString(), WriteJson(item)});
    return members;
  } else if constexpr (List<T> || FixedArray<T>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(WriteJson<typename T::value_type>(item));
    return items;
  } else {
    Json::Object members;
    VisitKeys(value, [&](std::string_view key, const auto& field) {
      members.push_back({std::string(key), WriteJson(field)});
    });
    return members;
  }
}

}  // namespace Velmor
