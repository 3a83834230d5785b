// The triangles of one graphic, in its node's space. Colours are white unless given: the graphic's own colour is
// multiplied in later, so that a fade rebuilds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/surface.h"

namespace Velmor {

class GraphicMesh {
public:
  struct Part {
    std::shared_ptr<Texture> texture;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
  };

  /// Comes before any vertex. What follows shows this texture; none is the material's own, or white. A change of
  /// texture starts a new part, whose vertices count from 0.
  void UseTexture(const std::shared_ptr<Texture>& texture);

  /// Returns the vertex's index.
  uint32_t AddVertex(Vec2 position, Vec2 uv, Color32 color = {});
  /// Both sides are drawn.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(const Rect& rect, const Rect& uv);

  std::span<const Part> Parts() const { return m_parts; }
  std::span<Part> Parts() { return m_parts; }
  void Clear() { m_parts.clear(); }

private:
  std::vector<Part> m_parts;
};

}  // namespace Velmor
