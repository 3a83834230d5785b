#include "engine/core/skeleton.h"

#include "engine/core/lanes.h"

namespace Velmor {
namespace {

/// The world matrices of LANES bones, none of which is the parent of another. Lane by lane, the rotations' matrices
/// become vector instructions, four bones to an instruction; then each bone's axes are turned by its parent's.
void PlaceTogether(NodePlacement* bones, const Mat4* const parents[LANES]) {
  float axes[9][LANES];
  for (uint32_t lane = 0; lane < LANES; ++lane) {
    const Quat& q = bones[lane].rotation;
    const Vec3& scale = bones[lane].scale;
    const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    axes[0][lane] = (1 - yy - zz) * scale.x;
    axes[1][lane] = (xy + wz) * scale.x;
    axes[2][lane] = (xz - wy) * scale.x;
    axes[3][lane] = (xy - wz) * scale.y;
    axes[4][lane] = (1 - xx - zz) * scale.y;
    axes[5][lane] = (yz + wx) * scale.y;
    axes[6][lane] = (xz + wy) * scale.z;
    axes[7][lane] = (yz - wx) * scale.z;
    axes[8][lane] = (1 - xx - yy) * scale.z;
  }
  for (uint32_t lane = 0; lane < LANES; ++lane) {
    const Mat4& parent = *parents[lane];
    const Vec3& position = bones[lane].position;
    Mat4& world = bones[lane].world;
    for (int axis = 0; axis < 3; ++axis) {
      world[axis] = parent[0] * axes[3 * axis][lane] + parent[1] * axes[3 * axis + 1][lane] +
                    parent[2] * axes[3 * axis + 2][lane];
    }
    world[3] = parent[0] * position.x + parent[1] * position.y + parent[2] * position.z + parent[3];
  }
}

}  // namespace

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
    for (size_t i = 0; i < m_found.size(); ++i) {
      if (m_depths[i] == depth) m_bones.push_back(m_found[i]);
    }
  }

  m_placements.resize(m_bones.size());
  for (uint32_t joint = 0; joint < m_bones.size(); ++joint) {
    Node& bone = *m_bones[joint];
    // Each bone's WorldVersion goes on from its own: the next working out gives one above all of theirs.
    m_version = std::max(m_version, bone.m_worldVersion);
    bone.m_joint = joint;
    m_parents.push_back(bone.m_parent == &root ? -1 : static_cast<int32_t>(bone.m_parent->m_joint));
    m_placements[joint] = bone.m_own;
    bone.m_placement = &m_placements[joint];
    bone.m_checkedAtOf = &m_checkedAt;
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
    // Whatever hangs from it has seen the skeleton's versions: its own go on above them.
    bone->m_worldVersion = m_version;
    bone->m_checkedAtOf = &bone->m_checkedAt;
    bone->m_checkedAt = 0;
    bone->m_moved = true;
  }
  if (!m_bones.empty()) {
    ++Node::s_placementCount;
    m_needsBuild = true;
  }
  m_bones.clear();
  m_parents.clear();
  m_placements.clear();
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
    const auto worldAbove = [&](uint32_t joint) {
      return parents[joint] < 0 ? &rootWorld : &placements[parents[joint]].world;
    };
    uint32_t joint = m_movedFrom;
    while (joint < count) {
      const uint32_t end = joint + LANES;
      const bool together = end <= count && std::all_of(parents + joint, parents + end, [joint](int32_t parent) {
                              return parent < static_cast<int32_t>(joint);
                            });
      if (!together) {
        placements[joint].world = WorldOf(*worldAbove(joint), placements[joint]);
        ++joint;
        continue;
      }
      const Mat4* above[LANES];
      for (uint32_t lane = 0; lane < LANES; ++lane) above[lane] = worldAbove(joint + lane);
      PlaceTogether(placements + joint, above);
      joint = end;
    }
    m_movedFrom = count;
    ++m_version;
  }
  m_checkedAt = Node::s_placementCount;
}

}  // namespace Velmor
