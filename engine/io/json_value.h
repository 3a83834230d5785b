// A JSON document as a tree of plain values, for code that has to look at JSON whose shape it does not know.
// Records of a known shape go through json.h instead. Objects keep the order of their members, and 64-bit integers
// are exact.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velmor {

/// Text that is not JSON, or JSON that does not fit the type it is read into.
class JsonError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Json {
public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  /// Parse refuses deeper nesting, so that whatever walks a parsed tree may recurse.
  static constexpr size_t MAX_DEPTH = 128;

  /// Null.
  Json();
  /// A boolean or an integer.
  template <std::integral T>
  Json(T value);
  Json(double value);
  /// Holds the number that the float's shortest text denotes: 0.1f is written as 0.1.
  Json(float value);
  Json(std::string text);
  Json(const char* text);
  Json(Array items);
  Json(Object members);

  /// Throws JsonError for anything but one complete value. A byte-order mark and comments are skipped.
  static Json Parse(std::string_view text);
  /// Never fewer than the values in the text, and found without parsing it: to refuse a text that would take too long.
  static size_t CountValues(std::string_view text);
  /// Compact text. Invalid UTF-8 becomes U+FFFD, and numbers that are not finite "NaN", "Infinity" or "-Infinity".
  std::string Text() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
  bool IsBool() const { return std::holds_alternative<bool>(m_value); }
  bool IsNumber() const { return !IsNull() && !IsBool() && !IsString() && !IsArray() && !IsObject(); }
  bool IsString() const { return std::holds_alternative<std::string>(m_value); }
  bool IsArray() const { return std::holds_alternative<Array>(m_value); }
  bool IsObject() const { return std::holds_alternative<Object>(m_value); }

  // Each of these throws JsonError when the value cannot stand for the type. Scalars convert where nothing is lost,
  // since other writers quote their 64-bit ids and write flags as numbers: "12" and 12.0 read as 12, and 12 as "12".
  bool AsBool() const;
  int64_t AsInt64() const;
  uint64_t AsUint64() const;
  double AsDouble() const;
  std::string AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// The last member of that name, or null when there is none or this is no object.
  const Json* Find(std::string_view name) const;

private:
  friend class JsonParser;

  void AppendText(std::string& text) const;
  template <class Integer>
  Integer AsInteger() const;
  [[noreturn]] void ThrowMismatch(std::string_view expected) const;

  std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> m_value;
};

struct Json::Member {
  std::string name;
  Json value;
};

template <std::integral T>
Json::Json(T value) {
  if constexpr (std::same_as<T, bool>) {
    m_value = value;
  } else if constexpr (std::signed_integral<T>) {
    m_value = int64_t{value};
  } else {
    m_value = uint64_t{value};
  }
}

}  // namespace Velmor
