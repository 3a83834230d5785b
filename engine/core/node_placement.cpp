// Where a node is in the world.
#include "engine/core/node.h"

namespace Velmor {

void Node::MarkMoved() {
  m_moved = true;
  for (const auto& child : m_children) {
    if (!child->m_moved) child->MarkMoved();
  }
}

void Node::UpdateWorldMatrix() const {
  const Mat4 local = LocalMatrix();
  if (m_parent) {
    const Mat4& parent = m_parent->WorldMatrix();
    for (int column = 0; column < 4; ++column) {  // Both are affine, which spares a quarter of the product.
      m_world[column] = parent[0] * local[column].x + parent[1] * local[column].y + parent[2] * local[column].z;
    }
    m_world[3] += parent[3];
  } else {
    m_world = local;
  }
  m_moved = false;
  ++m_worldVersion;
}

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

Vec3 Node::WorldScale() const {
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  const glm::mat3 world(WorldMatrix());
  return {glm::dot(axes[0], world[0]), glm::dot(axes[1], world[1]), glm::dot(axes[2], world[2])};
}

void Node::SetPosition(const Vec3& position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
  const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
  const Vec3 scaled = glm::conjugate(m_rotation) * (inParent - m_position);
  return glm::mix(scaled / m_scale, Vec3(0), glm::equal(m_scale, Vec3(0)));
}

}  // namespace Velmor
