// A camera's point of view, worked out once for one picture.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"

namespace Velmor {

struct View {
  View(const Camera& camera, float aspect);

  /// May be true for a box that is just outside.
  bool Sees(const Bounds& bounds) const;
  /// From then on sees only what may reach this part of a picture of `width` x `height` pixels, or the pixels around
  /// it. What lies beyond could shade none of the part's pixels.
  void NarrowTo(const PixelRect& part, int width, int height);
  /// Half the picture's width and height in metres, at a distance ahead.
  Vec2 HalfSizeAt(float distance) const;

  const Camera& camera;
  /// No two views have the same.
  uint64_t number;
  float aspect;
  Vec3 position;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Mat4 viewProjection;
  /// Their normals point inwards. What a box must reach to be seen.
  std::array<Vec4, 6> planes;
};

Mat4 ProjectionOf(const Camera& camera, float aspect);

}  // namespace Velmor
