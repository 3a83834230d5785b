// Grades the picture of every camera that allows it, for as long as it is enabled. A volume's profile holds four
// effects, each with a switch of its own; several volumes add up by weight, each effect over the volumes in which it
// is active.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Velmor {

/// The defaults of every effect change nothing, and cost nothing.
struct ColorAdjustments {
  bool active = true;
  /// Multiplies the colours.
  Vec3 colorFilter{1};
  float contrast = 1;
  float saturation = 1;
  VELMOR_FIELDS(active, colorFilter, contrast, saturation)

  bool operator==(const ColorAdjustments&) const = default;
};

struct Vignette {
  bool active = true;
  /// How dark the corners get, from 0 to 1.
  float intensity = 0;
  VELMOR_FIELDS(active, intensity)

  bool operator==(const Vignette&) const = default;
};

/// Light that spills from what is brighter than `threshold` onto its surroundings.
struct Bloom {
  bool active = true;
  /// Brightness, from 0 to 1 for a picture without HDR, above which colours glow.
  float threshold = 0.9f;
  float intensity = 0;
  /// How far the glow spreads, from 0 to 1.
  float scatter = 0.7f;
  Color tint = Color::White();
  VELMOR_FIELDS(active, threshold, intensity, scatter, tint)

  bool operator==(const Bloom&) const = default;
};

/// Blurs what lies far from the camera: what is nearer than `gaussianStart` metres stays sharp, what is beyond
/// `gaussianEnd` is fully blurred, and between the two the blur grows. Only opaque objects have a distance;
/// transparent ones take that of what lies behind them, and where nothing is drawn counts as far.
struct DepthOfField {
  bool active = true;
  float gaussianStart = 10;
  float gaussianEnd = 30;
  /// How far a fully blurred point spreads, in hundredths of the picture's height. 0 blurs nothing.
  float gaussianMaxRadius = 0;
  /// Nine taps at the picture's full size, in place of five at half its size.
  bool highQualitySampling = false;
  VELMOR_FIELDS(active, gaussianStart, gaussianEnd, gaussianMaxRadius, highQualitySampling)

  bool operator==(const DepthOfField&) const = default;
};

struct PostProfile {
  ColorAdjustments colorAdjustments;
  Vignette vignette;
  Bloom bloom;
  DepthOfField depthOfField;
  VELMOR_FIELDS(colorAdjustments, vignette, bloom, depthOfField)

  bool operator==(const PostProfile&) const = default;
};

class PostVolume : public Component {
public:
  /// What the enabled volumes come to. An effect that no volume has active is left at its defaults.
  static PostProfile Combined();

  PostProfile profile;
  float weight = 1;
  VELMOR_FIELDS(profile, weight)

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmor
