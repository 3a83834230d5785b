// One block of the plaza's ground. All are alike, and lie edge to edge.
#pragma once

#include <optional>
#include <span>
#include <vector>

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

/// What stands on a block, where nobody should: a foot on the ground, from the block's middle, and how far it reaches.
struct PlazaObstacle {
  Vec3 foot;
  float radius;
};
/// The side of a block, and what stands on it.
inline constexpr float PLAZA_BLOCK_SIDE = 18;
std::vector<PlazaObstacle> PlazaBlockObstacles();
/// Whether a point of the ground keeps `margin` clear of every obstacle of the block it lies on and of its
/// neighbours'.
bool IsClearOfObstacles(Vec2 point, std::span<const PlazaObstacle> obstacles, float margin);

}  // namespace Kivo
