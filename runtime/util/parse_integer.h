// Reading a decimal number out of a text that the host or a table gave.
#pragma once

#include <charconv>
#include <optional>

#include "runtime/util/trim.h"

namespace Kivo {

/// White space and a sign are allowed. Nothing for any other text, or for a number that does not fit.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace Kivo
