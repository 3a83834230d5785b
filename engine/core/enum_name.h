// The names of enumerators, as the compiler spells them. It works unaided for an `enum class` whose values lie in
// [-1, 62]. Any other enumeration that wants names declares `ToString(value)` beside itself.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Velmor {

/// Empty for a value without an enumerator, which the compiler spells as a cast.
template <auto VALUE>
constexpr std::string_view EnumeratorName() {
  std::string_view signature = __PRETTY_FUNCTION__;  // "... [VALUE = Space::Type::Name]"
  signature.remove_suffix(1);
  const size_t separator = signature.find_last_of(":)");
  return signature[separator] == ')' ? "" : signature.substr(separator + 1);
}

/// The value's name or, when it has none, its number.
template <class Enum>
  requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
  const auto number = static_cast<long long>(value);
  if constexpr (requires { std::string(ToString(value)); }) {
    return std::string(ToString(value));
  } else if constexpr (!std::is_convertible_v<Enum, int>) {
    static constexpr auto NAMES = []<int... I>(std::integer_sequence<int, I...>) {
      return std::array{EnumeratorName<static_cast<Enum>(I - 1)>()...};
    }(std::make_integer_sequence<int, 64>());
    if (number >= -1 && number < 63 && !NAMES[number + 1].empty()) return std::string(NAMES[number + 1]);
  }
  return std::to_string(number);
}

}  // namespace Velmor
