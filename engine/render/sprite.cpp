/*
 * Converts a sprite's pixel rectangle into texture coordinates and a padded size, and finds an
 * atlas's sprites by a linear search over their names.
 */
#include "engine/render/sprite.h"

#include <algorithm>

namespace Velmor {

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {
  // The parameter has been moved from by now, so the member of the same name is read.
  if (this->texture) rect = Rect::Between({0, 0}, {this->texture->Width(), this->texture->Height()});
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect) : texture(std::move(texture)), rect(rect) {}

Rect Sprite::UvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const Vec2 size(texture->Width(), texture->Height());
  return Rect::Between(rect.Min() / size, rect.Max() / size);
}

Vec2 Sprite::Size() const { return rect.Size() + Vec2(padding.x + padding.z, padding.y + padding.w); }

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  // With duplicate names the first in the list wins.
  const auto found = std::ranges::find(sprites, spriteName, [](const auto& sprite) -> auto& { return sprite->name; });
  return found == sprites.end() ? nullptr : *found;
}

}  // namespace Velmor
