// What crosses between C++ and Java. Primitives, their boxes, strings and byte arrays cross by value, so a
// java.lang.Integer arrives as an int32_t and leaves as an int or an Integer, whichever the receiver takes.
// Everything else stays where it is, behind an Object handle.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/error.h"

namespace Velmor::Java {

/// A byte[], as opposed to a String.
struct Bytes {
  std::string data;

  bool operator==(const Bytes&) const = default;
};

class Value;
using Arguments = std::span<const Value>;

/// Whatever Java threw, a failed look-up included. The message begins with the Java class of the error.
class Exception : public Error {
public:
  using Error::Error;

  /// What is being handled, as it looks once it has passed through Java.
  static Exception FromCurrent();
  static Exception NoSuchMethod(std::string_view method, Arguments arguments);
};

/// A back end's side of one object or class. Used from any thread.
class Peer {
public:
  virtual ~Peer() = default;
  virtual Value Invoke(std::string_view method, Arguments arguments) = 0;
  virtual Value GetField(std::string_view name) = 0;
  virtual void SetField(std::string_view name, const Value& value) = 0;
};

/// A handle that keeps a Java object alive, or null. The handle of a class has the static methods and fields.
/// Methods are resolved by name and argument types; every failure, use of null too, throws Exception.
class Object {
public:
  Object() = default;
  explicit Object(std::shared_ptr<Peer> peer) : m_peer(std::move(peer)) {}

  explicit operator bool() const { return m_peer != nullptr; }

  /// `list.Call<int>("size")`. Result is void or a type that Value::As takes.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, Args&&... arguments) const;
  Value Invoke(std::string_view method, Arguments arguments) const;

  template <class T>
  T Get(std::string_view field) const;
  void Set(std::string_view field, const Value& value) const;

  Peer& GetPeer() const;

private:
  std::shared_ptr<Peer> m_peer;
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// byte, short, int, long, float and double.
template <class T>
concept Number = OneOf<T, int8_t, int16_t, int32_t, int64_t, float, double>;

template <class T>
concept Primitive = Number<T> || OneOf<T, bool, char16_t>;

/// Any Java value. Text is UTF-8 on this side.
class Value {
public:
  using Variant = std::variant<std::monostate, bool, char16_t, int8_t, int16_t, int32_t, int64_t, float, double,
                               std::string, Bytes, Object>;

  Value() = default;
  Value(std::nullptr_t) {}
  template <Primitive T>
  Value(T primitive) : m_content(std::in_place_type<T>, primitive) {}
  Value(std::string text) : m_content(std::move(text)) {}
  Value(std::string_view text) : m_content(std::string(text)) {}
  Value(const char* text) : m_content(std::string(text)) {}
  Value(Bytes bytes) : m_content(std::move(bytes)) {}
  Value(Object object) : m_content(object ? Variant(std::move(object)) : Variant()) {}
  template <class T>
  Value(std::optional<T> value) : Value(value ? Value(std::move(*value)) : Value()) {}

  const Variant& Content() const { return m_content; }
  bool IsNull() const { return Is<std::monostate>(); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(m_content);
  }

  /// The value as a Primitive, std::string, Bytes, Object, Value, or std::optional of one of them. Numbers convert
  /// into each other as Number.intValue() and its kin do. Null reads as an empty text, array, handle or optional.
  /// Anything else throws Exception.
  template <class T>
  T As() const;

  /// What toString() gives. Throws Exception for null.
  std::string ToString() const;

  /// "int", "String", "byte[]", "null" and so on, for messages.
  std::string_view TypeName() const;

private:
  template <class T>
  T Read() const;

  Variant m_content;
};

template <class T>
T Value::As() const {
  if constexpr (std::same_as<T, Value>) {
    return *this;
  } else if constexpr (requires(T optional) { optional.has_value(); }) {
    return IsNull() ? T() : T(As<typename T::value_type>());
  } else {
    static_assert(Primitive<T> || OneOf<T, std::string, Bytes, Object>, "Java has no such type");
    return Read<T>();
  }
}

template <class Result, class... Args>
Result Object::Call(std::string_view method, Args&&... arguments) const {
  const std::array<Value, sizeof...(Args)> values{Value(std::forward<Args>(arguments))...};
  const Value result = Invoke(method, values);
  if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class T>
T Object::Get(std::string_view field) const {
  return GetPeer().GetField(field).As<T>();
}

}  // namespace Velmor::Java
