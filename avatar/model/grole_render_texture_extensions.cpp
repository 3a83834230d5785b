/*
 * Reads the target's pixels back, blends them over black unless transparency is wanted, and makes
 * a texture of the result.
 */
#include "avatar/model/grole_render_texture_extensions.h"

namespace Kivo::GRoleRenderTextureExtensions {
namespace {

void LayOverBlack(Image& image) {
  for (size_t offset = 0; offset < image.pixels.size(); offset += 4) {
    uint8_t* pixel = &image.pixels[offset];
    // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51, where 12900
    // / 255 would be cut to 50.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    pixel[3] = 255;
  }
}

}  // namespace

std::shared_ptr<Texture> ToTexture2D(const RenderTarget& source, bool supportTransparency) {
  Image image = source.ToImage();
  if (!supportTransparency) LayOverBlack(image);
  return std::make_shared<Texture>(image);
}

}  // namespace Kivo::GRoleRenderTextureExtensions
