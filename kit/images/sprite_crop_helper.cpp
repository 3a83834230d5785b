/*
 * Covers a target size with a sprite, cropped about its middle and turned upright, by two vectors
 * on the renderer's material. OnCreate must have found the renderer, or the other methods do
 * nothing.
 */
#include "kit/images/sprite_crop_helper.h"

#include "engine/core/node.h"
#include "kit/images/exif_helper.h"
#include "kit/images/fit.h"

namespace Common::Assets::CustomSprite {
namespace {

using namespace Kivo;

const PropertyId FitParams = "_FitParams";
const PropertyId Matrix = "_Matrix";

}  // namespace

void SpriteCropHelper::OnCreate() { _spriteRenderer = GetNode().GetComponent<SpriteRenderer>(); }

void SpriteCropHelper::SetMaterial() {
  const Shader* shader = Shader::Find("Custom/SpriteImageHelper");
  if (shader && _spriteRenderer) _spriteRenderer->SetSharedMaterials({std::make_shared<Material>(shader)});
}

void SpriteCropHelper::SetSprite(std::shared_ptr<Sprite> sprite, Vec2 targetSize, int orientation) {
  if (!_spriteRenderer) return;
  const std::shared_ptr<Material> material = _spriteRenderer->OwnMaterial();
  // When this fails the material keeps its former vectors, but the sprite is still handed over
  // below, even a null one.
  if (material && sprite && sprite->texture && targetSize.x > 0 && targetSize.y > 0) {
    Vec2 size(sprite->texture->Width(), sprite->texture->Height());
    // The fit needs the size as shown: 4000 by 3000 with orientation 6 counts as 3000 by 4000, a
    // ratio of 0.75.
    if (ExifHelper::ExchangeWidthHeight(orientation)) size = {size.y, size.x};
    material->SetVector(FitParams, FitCovering(targetSize.x / targetSize.y, size.x / size.y));
    material->SetVector(Matrix, ExifHelper::GetMatrixByExifOrientation(orientation));
  }
  _spriteRenderer->SetSprite(std::move(sprite));
}

}  // namespace Common::Assets::CustomSprite
