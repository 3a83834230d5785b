// Sorts a canvas's meshes into few draws. A mesh joins an earlier batch of its style unless that would put it beneath
// something that it overlaps, so a list whose cells alternate icons and captions takes two draws and not two a cell.
#pragma once

#include <vector>

#include "engine/render/surface.h"
#include "engine/ui/graphic_mesh.h"

namespace Velmor {

class Batcher {
public:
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

  std::vector<Batch> m_batches;
};

}  // namespace Velmor
