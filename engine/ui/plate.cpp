#include "engine/ui/plate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world.h"
#include "engine/text/glyph_atlas.h"

namespace Velmor {
namespace {

constexpr Color32 OPAQUE{};
constexpr Color32 CLEAR{.a = 0};

/// Builds a rounded box out of closed loops of vertices that run parallel to its edge.
class Loops {
public:
  Loops(GraphicMesh& mesh, const Rect& rect, float radius, float pixelsPerUnit)
      : m_mesh(mesh),
        m_rect(rect),
        m_radius(radius),
        // Enough that no chord strays a tenth of a pixel from its arc.
        m_steps(static_cast<uint32_t>(Clamp(std::ceil(1.8f * std::sqrt(radius * pixelsPerUnit)), 1.0f, 48.0f))) {}

  /// Adds a loop this far inside the edge, joined to the one before it.
  void Add(float inset, Color32 color) {
    const std::array<Vec2, 4> corners{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    const float radius = std::max(m_radius - inset, 0.0f);
    const Vec2 reach = glm::max(m_rect.Size() / 2.0f - inset - radius, 0.0f);
    for (uint32_t corner = 0; corner < 4; ++corner) {
      for (uint32_t step = 0; step <= m_steps; ++step) {
        const float angle = PI / 2 * static_cast<float>(corner * m_steps + step) / static_cast<float>(m_steps);
        const Vec2 offset = corners[corner] * reach + radius * Vec2(std::cos(angle), std::sin(angle));
        m_end = m_mesh.AddVertex(m_rect.Center() + offset, Vec2(GlyphAtlas::SOLID_UV), color) + 1;
      }
    }
    if (m_end > Length()) JoinLastTwo();
  }

  void FillLast() {
    const uint32_t first = m_end - Length();
    for (uint32_t i = first + 2; i < m_end; ++i) m_mesh.AddTriangle(first, i - 1, i);
  }

private:
  uint32_t Length() const { return 4 * (m_steps + 1); }

  void JoinLastTwo() {
    const uint32_t inner = m_end - Length();
    const uint32_t outer = inner - Length();
    for (uint32_t i = 0; i < Length(); ++i) {
      const uint32_t next = (i + 1) % Length();
      m_mesh.AddTriangle(outer + i, outer + next, inner + next);
      m_mesh.AddTriangle(inner + next, inner + i, outer + i);
    }
  }

  GraphicMesh& m_mesh;
  Rect m_rect;
  float m_radius;
  uint32_t m_steps;
  uint32_t m_end = 0;
};

}  // namespace

void Plate::BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) {
  AddRoundedBox(mesh, rect, m_radius, m_outline, pixelsPerUnit);
}

void AddRoundedBox(GraphicMesh& mesh, const Rect& rect, float radius, float outline, float pixelsPerUnit) {
  const float halfSide = std::min(rect.width, rect.height) / 2;
  if (halfSide <= 0) return;
  mesh.UseTexture(World::Service<GlyphAtlas>().CurrentPage());
  // Square plates have hard edges, so that two of them meet without a seam.
  if (radius <= 0 && outline <= 0) return mesh.AddQuad(rect, {GlyphAtlas::SOLID_UV, GlyphAtlas::SOLID_UV, 0, 0});

  // Each edge fades over one pixel.
  const float fade = 0.5f / pixelsPerUnit;
  Loops loops(mesh, rect, Clamp(radius, 0.0f, halfSide), pixelsPerUnit);
  loops.Add(-fade, CLEAR);
  loops.Add(fade, OPAQUE);
  if (outline <= 0 || outline >= halfSide) return loops.FillLast();
  loops.Add(std::max(outline - fade, fade), OPAQUE);
  loops.Add(outline + fade, CLEAR);
}

}  // namespace Velmor
