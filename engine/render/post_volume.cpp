#include "engine/render/post_volume.h"

#include "engine/render/live.h"

namespace Velmor {

PostProfile PostVolume::Combined() {
  const PostProfile neutral;
  PostProfile sum;
  Live<PostVolume>().ForEach([&](const PostVolume& volume) {
    const float weight = Clamp01(volume.weight);
    const PostProfile& own = volume.profile;
    if (own.colorAdjustments.active) {
      ColorAdjustments& adjust = sum.colorAdjustments;
      adjust.colorFilter += (own.colorAdjustments.colorFilter - neutral.colorAdjustments.colorFilter) * weight;
      adjust.contrast += (own.colorAdjustments.contrast - neutral.colorAdjustments.contrast) * weight;
      adjust.saturation += (own.colorAdjustments.saturation - neutral.colorAdjustments.saturation) * weight;
    }
    if (own.vignette.active) sum.vignette.intensity += own.vignette.intensity * weight;
    if (own.bloom.active && own.bloom.intensity > 0) {
      // How it glows is the latest volume's; how much, the sum of all.
      const float intensity = sum.bloom.intensity + own.bloom.intensity * weight;
      sum.bloom = own.bloom;
      sum.bloom.intensity = intensity;
    }
    if (own.depthOfField.active && own.depthOfField.gaussianMaxRadius > 0) {
      // So is depth of field, whose radius fades with the weight, as a camera moves from one volume to another.
      const float radius = sum.depthOfField.gaussianMaxRadius + own.depthOfField.gaussianMaxRadius * weight;
      sum.depthOfField = own.depthOfField;
      sum.depthOfField.gaussianMaxRadius = radius;
    }
  });
  return sum;
}

void PostVolume::OnEnable() { Live<PostVolume>().Add(this); }

void PostVolume::OnDisable() { Live<PostVolume>().Remove(this); }

}  // namespace Velmor
