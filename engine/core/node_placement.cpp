// Where a node is in the world.
#include "engine/core/node.h"

namespace Velmor {

/// Ancestors are checked first, each once for every change of placement anywhere. A node works its matrix out anew only
/// when it has moved itself, or its parent's matrix is not the one that it was worked out from.
void Node::Recheck() const {
  if (m_parent) {
    const uint32_t parentVersion = m_parent->WorldVersion();
    if (m_moved || parentVersion != m_parentWorldVersion) {
      // Both are affine, which spares a quarter of the product. A copy, or each store would have it read again.
      const Mat4 parent = m_parent->m_world;
      const auto turned = [&parent](const Vec3& v) { return parent[0] * v.x + parent[1] * v.y + parent[2] * v.z; };
      const glm::mat3 axes = glm::mat3_cast(m_rotation);
      m_world = {turned(axes[0]) * m_scale.x, turned(axes[1]) * m_scale.y, turned(axes[2]) * m_scale.z,
                 turned(m_position) + parent[3]};
      m_parentWorldVersion = parentVersion;
      m_moved = false;
      ++m_worldVersion;
    }
  } else if (m_moved) {
    m_world = LocalMatrix();
    m_moved = false;
    ++m_worldVersion;
  }
  m_checkedAt = s_placementCount;
}

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

Vec3 Node::WorldScale() const {
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  const glm::mat3 world(WorldMatrix());
  return {glm::dot(axes[0], world[0]), glm::dot(axes[1], world[1]), glm::dot(axes[2], world[2])};
}

void Node::SetPosition(const Vec3& position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::TurnAbout(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(glm::normalize(turn * Rotation()));
}

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
  const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
  const Vec3 scaled = glm::conjugate(m_rotation) * (inParent - m_position);
  return glm::mix(scaled / m_scale, Vec3(0), glm::equal(m_scale, Vec3(0)));
}

}  // namespace Velmor
