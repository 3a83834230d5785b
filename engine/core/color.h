// A colour as people write it: sRGB channels from 0 to 1, and straight alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Velmor {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  /// From a hue in turns, 0 and 1 being red, 1/3 green and 2/3 blue; any other turn wraps round. Saturation and value
  /// run from 0 to 1: a saturation of 0 is grey, a value of 0 black.
  static Color FromHsv(float hue, float saturation, float value, float alpha = 1);

  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the web's colour names, in any case ("SkyBlue",
  /// "transparent"); any other text gives nothing.
  static std::optional<Color> Parse(std::string_view text);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace Velmor
