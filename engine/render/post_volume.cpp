#include "engine/render/post_volume.h"

#include "engine/render/live.h"

namespace Velmor {

PostProfile PostVolume::Combined() {
  const PostProfile neutral;
  PostProfile sum;
  Live<PostVolume>().ForEach([&](const PostVolume& volume) {
    const float weight = Clamp01(volume.weight);
    sum.colorFilter += (volume.profile.colorFilter - neutral.colorFilter) * weight;
    sum.contrast += (volume.profile.contrast - neutral.contrast) * weight;
    sum.saturation += (volume.profile.saturation - neutral.saturation) * weight;
    sum.vignette += (volume.profile.vignette - neutral.vignette) * weight;
  });
  return sum;
}

void PostVolume::OnEnable() { Live<PostVolume>().Add(this); }

void PostVolume::OnDisable() { Live<PostVolume>().Remove(this); }

}  // namespace Velmor
