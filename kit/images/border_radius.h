// A sprite with round corners that are built into its mesh, and so needs no material. It reads its settings whenever
// its mesh is made: first when it is drawn, then after a change of its sprite or its size.
#pragma once

#include "engine/ui/picture.h"
#include "runtime/namespaces.h"

namespace Kivo {

class BorderRadius : public SpriteView {
public:
  float radius = 8;
  /// For each round corner; at least 1.
  int triangleCount = 8;
  bool leftTop = true;
  bool rightTop = true;
  bool leftBottom = true;
  bool rightBottom = true;

protected:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
};

}  // namespace Kivo
