// What a photograph's EXIF orientation asks of whoever shows it. Only a quarter turn clockwise is heeded.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace Common::Assets::CustomSprite {

struct ExifHelper {
  static constexpr int Rotate90CW = 6;
  /// Row by row. They carry a point of the picture as shown to that point as stored, both from the middle.
  static inline const Velmor::Vec4 MatrixRotate90CW{0, -1, 1, 0};
  static inline const Velmor::Vec4 MatrixIdentity{1, 0, 0, 1};
  static constexpr std::array ExchangeWH{Rotate90CW};

  static Velmor::Vec4 GetMatrixByExifOrientation(int orientation) {
    return orientation == Rotate90CW ? MatrixRotate90CW : MatrixIdentity;
  }

  static bool ExchangeWidthHeight(int orientation) { return std::ranges::count(ExchangeWH, orientation) > 0; }
};

}  // namespace Common::Assets::CustomSprite
