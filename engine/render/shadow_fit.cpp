#include "engine/render/shadow_fit.h"

#include <algorithm>
#include <bit>
#include <glm/ext/matrix_clip_space.hpp>

namespace Velmor {
namespace {

/// Finer texels than these, in metres, would cost time and only make the shadows harder.
constexpr float FINEST_TEXEL = 1.f / 192;
/// Texels kept free on each side, for snapping, filtering and the clear rim.
constexpr int MARGIN = 4;
constexpr int SMALLEST_MAP = 64;
constexpr int LARGEST_MAP = 2048;

Bounds VisibleRegion(const View& view, float distance, const Mat4& toLight) {
  Bounds region;
  for (const float ahead : {view.camera.nearClip, std::min(distance, view.camera.farClip)}) {
    const Vec2 half = view.HalfSizeAt(ahead);
    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
      const Vec3 point = view.position + view.forward * ahead + view.right * corner.x + view.up * corner.y;
      region.Include(MultiplyPoint(toLight, point));
    }
  }
  return region;
}

}  // namespace

std::optional<ShadowFit> FitShadowMap(const View& view, const Quat& lightRotation, const Bounds& casters,
                                      float shadowDistance, int maxSize) {
  const Mat4 toLight = glm::mat4_cast(glm::conjugate(lightRotation));
  const Bounds lit = casters.Transformed(toLight);
  const Bounds seen = VisibleRegion(view, shadowDistance, toLight);
  const Vec2 min = glm::max(lit.min, seen.min);
  const Vec2 max = glm::min(lit.max, seen.max);
  if (!(min.x < max.x && min.y < max.y)) return std::nullopt;

  // Texels come in a few sizes and lie on a fixed grid, so that a shadow's edge does not crawl as things move.
  const float extent = std::max(max.x - min.x, max.y - min.y);
  const int largest = static_cast<int>(std::bit_floor<unsigned>(std::clamp(maxSize, SMALLEST_MAP, LARGEST_MAP)));
  const float needed = extent / static_cast<float>(largest - 2 * MARGIN) / FINEST_TEXEL;
  const float texel = FINEST_TEXEL * std::exp2(std::ceil(std::log2(std::max(needed, 1.f))));
  const unsigned texels = RoundToInt(std::ceil(extent / texel)) + 2 * MARGIN;
  const int size = std::clamp(static_cast<int>(std::bit_ceil(texels)), SMALLEST_MAP, largest);
  const Vec2 center = glm::round((min + max) * 0.5f / texel) * texel;
  const float half = texel * static_cast<float>(size) / 2;

  // What lies beyond the last caster needs no depth of its own: it compares as the far plane.
  const float slack = MARGIN * texel;
  const Mat4 projection = glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                                          lit.min.z - slack, lit.max.z + slack);
  return ShadowFit{projection * toLight, size, texel};
}

}  // namespace Velmor
