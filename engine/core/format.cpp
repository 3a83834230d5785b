/*
 * Expands numbered places in a pattern, appending straight to the caller's string. FormatListTo
 * scans the pattern from the left and hands what stands between two braces to Fill, which picks
 * the argument and its style; the argument's RenderTo then visits the stored variant and sends
 * numbers through RenderNumber. Fixed does the decimal work for both F styles and pictures such as
 * "0.0#". A place that cannot be filled is reported before anything is appended, so the scan can
 * go on to copy its brace as plain text.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace Velmor {
namespace {

// The whole text must be a number from 0 to 255: empty text, a sign, trailing characters or 256
// give nullopt. The narrow type also caps the digits that an F, D or X style can ask for.
std::optional<size_t> ParseCount(std::string_view digits) {
  uint8_t count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return count;
}

void Fixed(std::string& text, double number, size_t wholeDigits, size_t decimals, size_t optionalDecimals) {
  const size_t precision = decimals + optionalDecimals;
  // The width counts sign, point and decimals too, so that zeros pad only the whole part: -3.5 as
  // "00.0#" gets 1 + 2 + 3 = 6, which writes "-03.50", trimmed below to "-03.5".
  const size_t width = (std::signbit(number) ? 1 : 0) + wholeDigits + (precision > 0 ? precision + 1 : 0);
  const size_t start = text.size();
  fmt::format_to(std::back_inserter(text), "{:0{}.{}f}", number, std::max<size_t>(width, 1), precision);
  // Stops after the optional decimals, so required zeros stay. 2 as "0.##" shrinks from "2.00" to
  // "2." and then loses its point.
  for (; optionalDecimals > 0 && text.size() > start && text.ends_with('0'); --optionalDecimals) text.pop_back();
  if (text.size() > start && text.ends_with('.')) text.pop_back();
}

/// A style such as "00.0#", which shows the digits wanted.
void Pictured(std::string& text, double number, std::string_view style) {
  const std::string_view whole = style.substr(0, style.find('.'));
  const std::string_view fraction = style.substr(whole.size());
  Fixed(text, number, std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'),
        std::ranges::count(fraction, '#'));
}

template <class Number>
void RenderNumber(std::string& text, Number number, std::string_view style) {
  const auto out = std::back_inserter(text);
  if (style.empty()) {
    fmt::format_to(out, "{}", number);
    return;
  }
  const char letter = style.front();
  const std::optional<size_t> count = ParseCount(style.substr(1));
  if constexpr (std::integral<Number>) {
    const size_t digits = std::max<size_t>(count.value_or(1), 1);
    if (letter == 'x') return void(fmt::format_to(out, "{:0{}x}", number, digits));
    if (letter == 'X') return void(fmt::format_to(out, "{:0{}X}", number, digits));
    if (letter == 'd' || letter == 'D') {
      // The sign takes a column of its own: -5 as D2 is padded to three, "-05".
      return void(fmt::format_to(out, "{:0{}}", number, digits + (number < 0 ? 1 : 0)));
    }
  }
  if (letter == 'f' || letter == 'F') return Fixed(text, static_cast<double>(number), 1, count.value_or(2), 0);
  Pictured(text, static_cast<double>(number), style);
}

/// Appends the argument that `place`, what stands between the braces, names; false if it names none.
bool Fill(std::string& text, std::string_view place, std::initializer_list<FormatArg> args) {
  const size_t colon = place.find(':');
  const std::optional<size_t> index = ParseCount(place.substr(0, colon));
  if (!index || *index >= args.size()) return false;
  args.begin()[*index].RenderTo(text, colon == std::string_view::npos ? "" : place.substr(colon + 1));
  return true;
}

}  // namespace

// Vectors and colors become finished text here, so a style in the pattern does not change them:
// {0:F1} still shows two decimals.
FormatArg::FormatArg(const Vec2& vector) : m_value(fmt::format("({:.2f}, {:.2f})", vector.x, vector.y)) {}

FormatArg::FormatArg(const Vec3& vector)
    : m_value(fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z)) {}

FormatArg::FormatArg(const Vec4& vector)
    : m_value(fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z, vector.w)) {}

FormatArg::FormatArg(const Color& color)
    : m_value(fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a)) {}

std::string FormatArg::Render(std::string_view style) const {
  std::string text;
  RenderTo(text, style);
  return text;
}

void FormatArg::RenderTo(std::string& text, std::string_view style) const {
  const auto render = [&text, style]<class T>(const T& value) {
    if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
      text.append(value);
    } else {
      RenderNumber(text, value, style);
    }
  };
  std::visit(render, m_value);
}

void FormatListTo(std::string& text, std::string_view pattern, std::initializer_list<FormatArg> args) {
  if (args.size() == 0) return void(text.append(pattern));
  while (!pattern.empty()) {
    const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
    // Doubled braces are tested before places, so "{{0}}" gives "{0}" and not the argument.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      pattern.remove_prefix(2);
    } else if (close != std::string_view::npos && Fill(text, pattern.substr(1, close - 1), args)) {
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
}

}  // namespace Velmor
