#include "engine/core/skeleton.h"

namespace Velmor {

Skeleton& Skeleton::operator=(const Skeleton&) {
  Disband();
  return *this;
}

void Skeleton::Build(Node& root, std::span<Node* const> bones, std::span<int32_t> joints) {
  Disband();
  m_needsBuild = false;
  m_root = &root;

  // Each bone joins with those of its ancestors that have not, up to the root.
  m_found.clear();
  for (size_t i = 0; i < bones.size(); ++i) {
    Node* bone = bones[i];
    Node* above = bone;
    while (above && above != &root && !above->m_skeleton) above = above->m_parent;
    const bool joins = bone && bone != &root && (above == &root || (above && above->m_skeleton == this));
    joints[i] = joins ? 0 : -1;
    for (Node* node = bone; joins && node != above; node = node->m_parent) {
      node->m_skeleton = this;
      m_found.push_back(node);
    }
  }

  // Parents before children, by depth, in the order found.
  m_depths.clear();
  uint32_t deepest = 0;
  for (const Node* node : m_found) {
    uint32_t depth = 1;
    for (const Node* above = node->m_parent; above != &root; above = above->m_parent) ++depth;
    m_depths.push_back(depth);
    deepest = std::max(deepest, depth);
  }
  for (uint32_t depth = 1; depth <= deepest; ++depth) {
    if (depth == 2) m_innerStart = static_cast<uint32_t>(m_bones.size());
    for (size_t i = 0; i < m_found.size(); ++i) {
      if (m_depths[i] == depth) m_bones.push_back(m_found[i]);
    }
  }
  if (deepest < 2) m_innerStart = static_cast<uint32_t>(m_bones.size());

  m_placements.resize(m_bones.size());
  for (uint32_t joint = 0; joint < m_bones.size(); ++joint) {
    Node& bone = *m_bones[joint];
    // Each bone's WorldVersion goes on from its own: the next working out gives one above all of theirs.
    m_version = std::max(m_version, bone.m_worldVersion);
    bone.m_joint = joint;
    m_parents.push_back(bone.m_parent == &root ? -1 : static_cast<int32_t>(bone.m_parent->m_joint));
    m_placements[joint] = bone.m_own;
    bone.m_placement = &m_placements[joint];
    bone.m_checkedAt = 0;
    // What hangs from the bone has seen other versions of its matrix than the skeleton's.
    for (const auto& child : bone.m_children) child->m_moved = true;
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (joints[i] == 0) joints[i] = static_cast<int32_t>(bones[i]->m_joint);
  }
  m_movedFrom = 0;
  ++Node::s_placementCount;
}

void Skeleton::Disband() {
  for (Node* bone : m_bones) {
    bone->m_own = *bone->m_placement;
    bone->m_placement = &bone->m_own;
    bone->m_skeleton = nullptr;
    bone->m_moved = true;
  }
  if (!m_bones.empty()) {
    ++Node::s_placementCount;
    m_needsBuild = true;
  }
  m_bones.clear();
  m_parents.clear();
  m_placements.clear();
  m_innerStart = 0;
}

void Skeleton::Placed() {
  m_movedFrom = 0;
  ++Node::s_placementCount;
  Recheck();
}

void Skeleton::Recheck() {
  if (const uint32_t rootVersion = m_root->WorldVersion(); rootVersion != m_rootVersion) {
    m_rootVersion = rootVersion;
    m_movedFrom = 0;
  }
  const auto count = static_cast<uint32_t>(m_placements.size());
  if (m_movedFrom < count) {
    NodePlacement* const placements = m_placements.data();
    const int32_t* const parents = m_parents.data();
    const Mat4 rootWorld = m_root->m_placement->world;
    for (uint32_t joint = m_movedFrom; joint < m_innerStart; ++joint) {
      placements[joint].world = WorldOf(rootWorld, placements[joint]);
    }
    for (uint32_t joint = std::max(m_movedFrom, m_innerStart); joint < count; ++joint) {
      placements[joint].world = WorldOf(placements[parents[joint]].world, placements[joint]);
    }
    m_movedFrom = count;
    ++m_version;
  }
  m_checkedAt = Node::s_placementCount;
}

}  // namespace Velmor
