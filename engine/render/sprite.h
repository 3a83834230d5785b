// Sprites are named parts of a texture, and an atlas finds the sprites of a bundle by name. Both are plain data.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Velmor {

class Sprite : public Asset {
public:
  /// The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture);
  Sprite(std::shared_ptr<Texture> texture, const Rect& rect);

  /// `rect` as texture coordinates.
  Rect UvRect() const;
  /// In pixels, with the padding.
  Vec2 Size() const;

  std::shared_ptr<Texture> texture;
  /// In pixels, from the texture's bottom left.
  Rect rect;
  /// The left, bottom, right and top margins that keep their size when the sprite is stretched, in pixels.
  Vec4 border{0};
  /// The empty left, bottom, right and top margins that were trimmed away when the sprite was packed, in pixels.
  Vec4 padding{0};
  /// Where a SpriteRenderer holds it, as a share of its size.
  Vec2 pivot{0.5f};
  float pixelsPerMetre = 100;
};

class SpriteAtlas : public Asset {
public:
  /// Null when no sprite has this name.
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;

  std::vector<std::shared_ptr<Sprite>> sprites;

protected:
  void OnUnload() override { sprites.clear(); }
};

}  // namespace Velmor
