/*
 * Swaps the texture with notice to subclasses, and falls back on other textures when there is
 * none.
 */
#include "kit/images/custom_raw_image.h"

namespace Pellix::UI {

void CustomRawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == GetTexture()) return;
  // Must be read before the base class replaces the texture.
  const bool haveOldTexture = HasTexture();
  TextureView::SetTexture(std::move(texture));
  OnTextureChanged(haveOldTexture);
}

std::shared_ptr<Texture> CustomRawImage::MainTexture() const {
  if (HasTexture()) return GetTexture();
  const std::shared_ptr<Texture> materials = GetMaterial() ? GetMaterial()->GetTexture("_MainTex") : nullptr;
  return materials ? materials : Texture::White();
}

void CustomRawImage::SetNativeSize() {
  const std::shared_ptr<Texture> texture = MainTexture();
  Element& element = GetElement();
  // With both anchors at one point, the size delta is the size itself.
  element.SetAnchors(element.AnchorMin(), element.AnchorMin());
  // Half the width of a 512 by 256 texture gives 256 by 256.
  element.SetSizeDelta(glm::roundEven(UvRect().Size() * Vec2(texture->Width(), texture->Height())));
}

}  // namespace Pellix::UI
