/*
 * Converts Java values to C++ types and to text, and words failures as exceptions whose message
 * starts with a Java class name. Conversions visit the variant inside Value: As settles Value and
 * optional by itself and leaves the rest to Read, which casts between numbers and asks an Object
 * for one through its accessor method. Calls and field access on an Object pass through GetPeer,
 * where a null handle is caught.
 */
#include "engine/java/value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/encoding.h"

namespace Velmor::Java {
namespace {

/// Java's casts: a float saturates at the range of int or long, and integers keep their low bits.
template <Number To, Number From>
To Cast(From number) {
  // Bytes and shorts go through int: 300.0 becomes int 300 and then byte 44, and 1e10 becomes the
  // largest int and then byte -1. As a float that largest int rounds up to 2147483648, which >=
  // still catches, so the last cast stays in range.
  if constexpr (std::floating_point<From> && std::integral<To>) {
    using Wide = std::common_type_t<To, int32_t>;
    using Limits = std::numeric_limits<Wide>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<From>(Limits::min())) return static_cast<To>(Limits::min());
    if (number >= static_cast<From>(Limits::max())) return static_cast<To>(Limits::max());
    return static_cast<To>(static_cast<Wide>(number));
  } else {
    return static_cast<To>(number);
  }
}

/// The method by which any java.lang.Number, a BigDecimal say, gives a T.
template <class T>
constexpr std::string_view Accessor() {
  if (std::same_as<T, int8_t>) return "byteValue";
  if (std::same_as<T, int16_t>) return "shortValue";
  if (std::same_as<T, int32_t>) return "intValue";
  if (std::same_as<T, int64_t>) return "longValue";
  return std::same_as<T, float> ? "floatValue" : "doubleValue";
}

// to_chars writes the shortest digits that read back as the same number, at most 24 characters for
// a double. So 5 comes out as "5" and gains ".0", while "0.1" and "1e+20" stay as they are.
template <std::floating_point T>
std::string FloatText(T number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  std::array<char, 32> buffer;
  const std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

struct Stringifier {
  std::string operator()(std::monostate) const { throw Exception("java.lang.NullPointerException: null has no text"); }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(char16_t unit) const { return ToUtf8(std::u16string_view(&unit, 1)); }
  // bool and char16_t are integral too, but their plain overloads win over this template; without
  // them true would print as 1.
  std::string operator()(std::integral auto number) const { return std::to_string(number); }
  std::string operator()(std::floating_point auto number) const { return FloatText(number); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const Bytes&) const { return "[B"; }
  std::string operator()(const Object& object) const { return object.Call<std::string>("toString"); }
};

}  // namespace

// Call it only while an exception is being handled: otherwise the bare throw ends the program.
Exception Exception::FromCurrent() {
  try {
    throw;
  } catch (const Exception& error) {
    return error;
  } catch (const std::exception& error) {
    return Exception(std::string("java.lang.RuntimeException: ") + error.what());
  } catch (...) {
    return Exception("java.lang.RuntimeException: unknown error");
  }
}

Exception Exception::NoSuchMethod(std::string_view method, Arguments arguments) {
  std::string types;
  for (const Value& argument : arguments) types.append(types.empty() ? "" : ", ").append(argument.TypeName());
  return Exception("java.lang.NoSuchMethodException: " + std::string(method) + "(" + types + ")");
}

Value Object::Invoke(std::string_view method, Arguments arguments) const { return GetPeer().Invoke(method, arguments); }

void Object::Set(std::string_view field, const Value& value) const { GetPeer().SetField(field, value); }

Peer& Object::GetPeer() const {
  if (!m_peer) throw Exception("java.lang.NullPointerException: the object is null");
  return *m_peer;
}

template <class T>
T Value::Read() const {
  const auto convert = [this]<class Held>(const Held& held) -> T {
    if constexpr (std::same_as<Held, T>) {
      return held;
    } else if constexpr (Number<T> && Number<Held>) {
      return Cast<T>(held);
    } else if constexpr (Number<T> && std::same_as<Held, Object>) {
      return held.template Call<T>(Accessor<T>());
    } else if constexpr (!Primitive<T> && std::same_as<Held, std::monostate>) {
      return {};
    } else {
      // Emplaced, because Value(Object()) turns into null and the message would then name the
      // wrong type. A null read as a primitive lands here too: "cannot read null as int".
      Value wanted;
      wanted.m_content.emplace<T>();
      throw Exception(std::string("java.lang.ClassCastException: cannot read ")
                          .append(TypeName())
                          .append(" as ")
                          .append(wanted.TypeName()));
    }
  };
  return std::visit(convert, m_content);
}

// As is a template in the header but the body of Read is only here, so each type that As hands on
// needs its line, or linking fails.
template bool Value::Read() const;
template char16_t Value::Read() const;
template int8_t Value::Read() const;
template int16_t Value::Read() const;
template int32_t Value::Read() const;
template int64_t Value::Read() const;
template float Value::Read() const;
template double Value::Read() const;
template std::string Value::Read() const;
template Bytes Value::Read() const;
template Object Value::Read() const;

std::string Value::ToString() const { return std::visit(Stringifier(), m_content); }

std::string_view Value::TypeName() const {
  // In the order of Variant, whose index picks the name. A new alternative without a name here
  // would still compile and give an empty text.
  static constexpr std::array<std::string_view, std::variant_size_v<Variant>> NAMES{
      "null", "boolean", "char", "byte", "short", "int", "long", "float", "double", "String", "byte[]", "Object"};
  return NAMES[m_content.index()];
}

}  // namespace Velmor::Java
