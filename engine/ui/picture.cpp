/*
 * Builds the quads of both picture graphics. A sprite's rectangle first loses its padding, then
 * becomes one quad, or nine if it has a border; the same cutting helper serves padding, positions
 * and texture coordinates.
 */
#include "engine/ui/picture.h"

#include <algorithm>
#include <array>

namespace Velmor {
namespace {

// Margins run left, bottom, right, top, unlike the padding of an ImmediateStyle.
Vec2 LeftBottom(const Vec4& margins) { return {margins.x, margins.y}; }
Vec2 RightTop(const Vec4& margins) { return {margins.z, margins.w}; }

/// The four cuts along each axis that divide a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, const Vec4& border, Vec2 scale) {
  return {rect.Min(), rect.Min() + LeftBottom(border) * scale, rect.Max() - RightTop(border) * scale, rect.Max()};
}

void AddSliced(GraphicMesh& mesh, const Rect& rect, const Sprite& sprite) {
  // Borders that do not fit shrink evenly, which keeps a round corner round.
  const Vec2 room = rect.Size() / glm::max(LeftBottom(sprite.border) + RightTop(sprite.border), 1e-3f);
  // Borders of 20 and 20 in a width of 30 give a room of 0.75, so each shrinks to 15. The limit of
  // 1 keeps them from growing.
  const auto places = Cuts(rect, sprite.border, Vec2(std::min({1.0f, room.x, room.y})));
  // The borders are not shrunk here, so squeezed corners still show their whole artwork.
  const auto uvs = Cuts(sprite.UvRect(), sprite.border, sprite.UvRect().Size() / sprite.rect.Size());
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& cuts) {
        return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
      };
      mesh.AddQuad(cell(places), cell(uvs));
    }
  }
}

}  // namespace

Rect SpriteView::WithoutPadding(const Rect& rect) const {
  if (!m_sprite || m_sprite->padding == Vec4(0)) return rect;
  // Padding scales with the rectangle: 10 of a sprite 100 wide take 20 when it is shown 200 wide.
  // The lower limit of 1 avoids dividing by zero.
  const auto cuts = Cuts(rect, m_sprite->padding, rect.Size() / glm::max(glm::roundEven(m_sprite->Size()), 1.0f));
  return Rect::Between(cuts[1], cuts[2]);
}

void SpriteView::BuildMesh(GraphicMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) {
  mesh.UseTexture(m_sprite ? m_sprite->texture : nullptr);
  if (!m_sprite) return mesh.AddQuad(rect, {0, 0, 1, 1});
  const Rect area = WithoutPadding(rect);
  if (m_sprite->border == Vec4(0)) return mesh.AddQuad(area, m_sprite->UvRect());
  AddSliced(mesh, area, *m_sprite);
}

void TextureView::BuildMesh(GraphicMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) {
  mesh.UseTexture(m_Texture);
  mesh.AddQuad(rect, m_UVRect);
}

}  // namespace Velmor
