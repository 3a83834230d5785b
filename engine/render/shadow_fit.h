// Chooses what the shadow map covers: only where there is a caster and the camera can see its shadow. For one avatar
// that is a small map with fine texels, whatever the shadow distance.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/view.h"

namespace Velmor {

struct ShadowFit {
  /// From the world into the map's clip space.
  Mat4 viewProjection;
  /// Of the map, in texels.
  int size;
  /// In metres.
  float texel;
};

/// Nothing when no shadow can fall inside the view.
std::optional<ShadowFit> FitShadowMap(const View& view, const Quat& lightRotation, const Bounds& casters,
                                      float shadowDistance, int maxSize);

}  // namespace Velmor
