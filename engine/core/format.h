// Text with numbered places: Format("{0} of {1:0.0}", a, b). Never depends on the locale.
//
//   {0}              the argument: True or False, null as nothing, an enumerator by name, a float in its shortest form
//   {0:0.0} {0:F1}   fixed decimals; {0:0.##} drops trailing zeros
//   {0:00} {0:D2}    at least that many digits
//   {0:x2} {0:X2}    hexadecimal
//   {{ }}            a brace
//
// A pattern given no arguments is returned untouched, and a place that cannot be filled stays as it is written.
// A type of your own becomes an argument by having a ToString member. FormatTo appends to text the caller keeps, and
// asks for no memory once that text has room: numbers are written in place, and text arguments are read where they
// stand, so an argument must outlive the call.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/enum_name.h"
#include "engine/core/math.h"

namespace Velmor {

/// One argument of Format, with its type erased.
class FormatArg {
public:
  FormatArg(std::nullptr_t) {}
  FormatArg(const char* text) : m_value(std::string_view(text ? text : "")) {}
  FormatArg(std::string_view text) : m_value(text) {}
  // A string itself, never a type that converts to one: a temporary made for the argument would not outlive it.
  template <class Text>
    requires std::same_as<Text, std::string>
  FormatArg(const Text& text) : m_value(std::string_view(text)) {}
  FormatArg(float number) : m_value(number) {}
  FormatArg(double number) : m_value(number) {}
  FormatArg(const Vec2& vector);
  FormatArg(const Vec3& vector);
  FormatArg(const Vec4& vector);
  FormatArg(const Color& color);

  template <std::integral T>
  FormatArg(T value) {
    if constexpr (std::same_as<T, bool>) {
      m_value = std::string_view(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      m_value = std::string(1, value);
    } else {
      m_value = static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value);
    }
  }

  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T value) : m_value(EnumName(value)) {}

  template <class T>
    requires requires(const T& value) { std::string(value.ToString()); }
  FormatArg(const T& value) : m_value(std::string(value.ToString())) {}

  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg(nullptr)) {}

  /// `style` is what follows the colon.
  std::string Render(std::string_view style = "") const;
  void RenderTo(std::string& text, std::string_view style = "") const;

private:
  // Text made for the argument, or text of the caller's.
  std::variant<std::string, std::string_view, int64_t, uint64_t, float, double> m_value;
};

void FormatListTo(std::string& text, std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
void FormatTo(std::string& text, std::string_view pattern, const Args&... args) {
  FormatListTo(text, pattern, {FormatArg(args)...});
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  std::string text;
  FormatTo(text, pattern, args...);
  return text;
}

/// The items as Format writes them, with the separator between.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& item : items) {
    text.append(before);
    FormatArg(item).RenderTo(text);
    before = separator;
  }
  return text;
}

}  // namespace Velmor
