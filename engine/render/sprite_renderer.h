// Shows a sprite as a flat picture in its node's x-y plane. The material, by default one of PICTURE_SHADER, receives
// the sprite's texture as "_MainTex" and the colour as "_Color".
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Velmor {

class SpriteRenderer : public Renderer {
public:
  SpriteRenderer();

  const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
  /// Null shows nothing.
  void SetSprite(std::shared_ptr<Sprite> sprite);

  Color GetColor() const;
  void SetColor(const Color& color);

  void Place(Placement& placement) override;

private:
  std::shared_ptr<Sprite> m_sprite;
  ShaderValues m_values;
};

}  // namespace Velmor
