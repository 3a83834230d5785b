// How a texture is fitted into a rectangle without distortion, as the two image shaders read it from "_FitParams":
// the scale and the offset of u, then those of v. Ratios are widths over heights.
#pragma once

#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The texture spans the width. `offsetRate` is the share of what is left over, or cut off, that lies below it.
inline Vec4 FitWidth(float rectRatio, float textureRatio, float offsetRate) {
  const float scale = textureRatio / rectRatio;
  return {1, 0, scale, (1 - scale) * offsetRate};
}

/// The texture spans the height. `offsetRate` is the share that lies to its left.
inline Vec4 FitHeight(float rectRatio, float textureRatio, float offsetRate) {
  const float scale = rectRatio / textureRatio;
  return {scale, (1 - scale) * offsetRate, 1, 0};
}

/// The middle of the texture covers all of the rectangle.
inline Vec4 FitCovering(float rectRatio, float textureRatio) {
  return (rectRatio > textureRatio ? FitWidth : FitHeight)(rectRatio, textureRatio, 0.5f);
}

}  // namespace Kivo
