// Sorts a canvas's meshes into few draws. A mesh joins an earlier batch of its style unless that would put it beneath
// something that it overlaps, so a list whose cells alternate icons and captions takes two draws and not two a cell.
#pragma once

#include <vector>

#include "engine/render/surface.h"
#include "engine/ui/graphic_mesh.h"

namespace Velmor {

class Batcher {
public:
  /// Empties it for the next batching, and keeps its memory: a canvas that moves every frame allocates nothing.
  void Clear();

  /// Lays a part over those added before it, moved by a matrix and multiplied by a colour.
  void Add(const FlatStyle& style, const GraphicMesh::Part& part, const Mat4& matrix, const Color& color);

  /// Replaces what the geometry holds.
  void WriteTo(FlatGeometry& geometry) const;

private:
  struct Batch {
    FlatStyle style;
    std::vector<Rect> covered;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
  };

  Batch& BatchFor(const FlatStyle& style, const Rect& area);

  /// Those from m_used on are kept empty for later batchings.
  std::vector<Batch> m_batches;
  size_t m_used = 0;
};

}  // namespace Velmor
