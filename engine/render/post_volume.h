// Grades the picture of every camera that allows it, for as long as it is enabled. Several volumes add up by weight.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Velmor {

/// The defaults change nothing, and cost nothing.
struct PostProfile {
  /// Multiplies the colours.
  Vec3 colorFilter{1};
  float contrast = 1;
  float saturation = 1;
  /// How dark the corners get, from 0 to 1.
  float vignette = 0;
  VELMOR_FIELDS(colorFilter, contrast, saturation, vignette)

  bool operator==(const PostProfile&) const = default;
};

class PostVolume : public Component {
public:
  /// What the enabled volumes come to.
  static PostProfile Combined();

  PostProfile profile;
  float weight = 1;
  VELMOR_FIELDS(profile, weight)

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmor
