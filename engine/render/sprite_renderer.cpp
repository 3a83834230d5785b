/*
 * Bakes a sprite into a quad mesh when it is set, and leaves the drawing to the base Renderer,
 * with the texture and colour in m_values. Later changes to the sprite's rectangle, pivot or
 * padding show once SetSprite is called again.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/placement.h"

namespace Velmor {
namespace {

std::shared_ptr<Mesh> MeshOf(const Sprite& sprite) {
  // A 100 x 50 sprite without padding, with its pivot at 0.5 and 100 pixels per metre, has its
  // origin at (-50, -25) and so reaches from (-0.5, -0.25) to (0.5, 0.25).
  const Vec2 origin = Vec2(sprite.padding.x, sprite.padding.y) - sprite.pivot * sprite.Size();
  const Rect uvRect = sprite.UvRect();
  MeshData data = Mesh::Quad()->Data();
  for (size_t i = 0; i < data.positions.size(); ++i) {
    const Vec2 corner = data.uvs[i];
    data.positions[i] = Vec3((origin + corner * sprite.rect.Size()) / sprite.pixelsPerMetre, 0);
    data.uvs[i] = uvRect.Min() + corner * uvRect.Size();
  }
  return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
  SetSharedMaterials({std::make_shared<Material>(PICTURE_SHADER)});
  SetColor(Color::White());
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  SetMesh(sprite ? MeshOf(*sprite) : nullptr);
  m_values.SetTexture("_MainTex", sprite ? sprite->texture : nullptr);
  // Moved last, since the lines above still read it.
  m_sprite = std::move(sprite);
}

Color SpriteRenderer::GetColor() const { return m_values.GetColor("_Color"); }

void SpriteRenderer::SetColor(const Color& color) { m_values.SetColor("_Color", color); }

void SpriteRenderer::Place(Placement& placement) {
  if (!m_sprite || !m_sprite->texture || !m_sprite->texture->IsLoaded()) return;
  Renderer::Place(placement);
  placement.values = &m_values;
}

}  // namespace Velmor
