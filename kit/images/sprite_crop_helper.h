// Has the sprite renderer on its node show a photograph upright, and cropped about its middle to the shape of the
// place in which it is seen. The renderer's material must be of the shader that SetMaterial gives it.
#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"

namespace Common::Assets::CustomSprite {

class SpriteCropHelper : public Velmor::Component {
public:
  /// `orientation` is the photograph's EXIF value.
  void SetSprite(std::shared_ptr<Velmor::Sprite> sprite, Velmor::Vec2 targetSize, int orientation);
  void SetMaterial();

protected:
  void OnCreate() override;

private:
  Velmor::Ref<Velmor::SpriteRenderer> _spriteRenderer;
};

}  // namespace Common::Assets::CustomSprite
