// Where a node is in the world.
#include "engine/core/node.h"

#include "engine/core/skeleton.h"

namespace Velmor {

/// Ancestors are checked first, each once for every change of placement anywhere. A node works its matrix out anew only
/// when it has moved itself, or its parent's matrix is not the one that it was worked out from. A skeleton's joint
/// asks its skeleton, which works out all of its joints' at once, and keeps no stamp of its own: the skeleton's is
/// enough, so that asking a bone writes nothing into its node.
void Node::Recheck() const {
  if (m_skeleton) {
    m_skeleton->Refresh();
    return;
  }
  if (m_parent) {
    const uint32_t parentVersion = m_parent->WorldVersion();
    if (m_moved || parentVersion != m_parentWorldVersion) {
      m_placement->world = WorldOf(m_parent->m_placement->world, *m_placement);
      m_parentWorldVersion = parentVersion;
      m_moved = false;
      ++m_worldVersion;
    }
  } else if (m_moved) {
    m_placement->world = LocalMatrix();
    m_moved = false;
    ++m_worldVersion;
  }
  m_checkedAt = s_placementCount;
}

void Node::TellSkeleton() const { m_skeleton->BoneMoved(m_joint); }

uint32_t Node::SkeletonVersion() const { return m_skeleton->Refresh(); }

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * LocalRotation() : LocalRotation(); }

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
  const Vec3 scaled = glm::conjugate(LocalRotation()) * (inParent - LocalPosition());
  return glm::mix(scaled / LocalScale(), Vec3(0), glm::equal(LocalScale(), Vec3(0)));
}

}  // namespace Velmor
