// Ready-made objects for scenery, markers and debugging: a node with a mesh, a lit white material and a collider that
// fits it. The same sizes as Mesh::Quad, Mesh::Cube and Mesh::Capsule.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace Velmor {

enum class PrimitiveType {
  /// In the x-y plane, facing -z; its box collider has no depth.
  Quad,
  Cube,
  /// Along y, with a capsule collider.
  Capsule,
};

/// A new root of the active scene, or a child of `parent`.
Ref<Node> CreatePrimitive(PrimitiveType type, std::string name, Node* parent = nullptr);

}  // namespace Velmor
