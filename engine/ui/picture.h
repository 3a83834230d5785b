// The graphics that show a texture: a SpriteView shows a sprite, and a TextureView any part of any texture. With
// nothing to show, each fills its rectangle with its colour.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Velmor {

/// A sprite's border keeps its size, one unit to a pixel, while the middle stretches.
class SpriteView : public Graphic {
public:
  const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { Change(m_sprite, std::move(sprite)); }

protected:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

  /// What is left of a rectangle without the sprite's padding.
  Rect WithoutPadding(const Rect& rect) const;

private:
  std::shared_ptr<Sprite> m_sprite;
};

class TextureView : public Graphic {
public:
  const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
  virtual void SetTexture(std::shared_ptr<Texture> texture) { Change(m_Texture, std::move(texture)); }

  /// The part of the texture that is shown.
  const Rect& UvRect() const { return m_UVRect; }
  void SetUvRect(const Rect& uvRect) { Change(m_UVRect, uvRect); }

protected:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
  std::shared_ptr<Texture> m_Texture;
  Rect m_UVRect{0, 0, 1, 1};
};

}  // namespace Velmor
