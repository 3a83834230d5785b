// A colour as it is stored in textures and vertices: a byte for each channel.
#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace Velmor {

struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static Color32 From(const Color& color) {
    const auto toByte = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  bool operator==(const Color32&) const = default;
};

}  // namespace Velmor
