// One block of the plaza's ground. All are alike, and lie edge to edge.
#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "runtime/namespaces.h"

namespace Kivo {

class StatePlazaMapBlock : public Component {
public:
  /// The ground itself, which gives the block its size.
  Ref<MeshRenderer> groundMeshRenderer;

  /// As they were when first asked for.
  const Bounds& BlockBounds() {
    if (!m_bounds) m_bounds = groundMeshRenderer->WorldBounds();
    return *m_bounds;
  }
  Vec3 BlockSize() { return BlockBounds().Size(); }

private:
  std::optional<Bounds> m_bounds;
};

/// Makes `root` a square of the park: a paved circle where two paths cross, among lawns, trees and lamps.
void BuildPlazaBlock(Node& root);

}  // namespace Kivo
