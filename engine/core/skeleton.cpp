#include "engine/core/skeleton.h"

#include <cstddef>
#include <cstring>

#include "engine/core/lanes.h"

namespace Velmor {
namespace {

Lanes Load(const float* floats) {
  Lanes lanes;
  std::memcpy(&lanes, floats, sizeof lanes);
  return lanes;
}

/// The x, y, z and w of a part of four placements that starts with `part` in the first: four floats from there on,
/// which lie inside each placement.
template <class Part>
LaneVectors Gather(const NodePlacement* bones, Part NodePlacement::* part) {
  static_assert(offsetof(NodePlacement, scale) + 4 * sizeof(float) <= sizeof(NodePlacement));
  const auto at = [&](uint32_t lane) { return Load(&(bones[lane].*part).x); };
  return Transposed(at(0), at(1), at(2), at(3));
}

/// WorldOf, with the parent's columns read whole, four floats to an instruction, and the same sums in the same order.
[[gnu::always_inline]] inline void PlaceAlone(NodePlacement& bone, const Mat4& parent) {
  const float* columns = &parent[0][0];
  const Lanes x = Load(columns), y = Load(columns + 4), z = Load(columns + 8);
  const auto turned = [&](const Vec3& v) { return x * v.x + y * v.y + z * v.z; };
  const glm::mat3 axes = glm::mat3_cast(bone.rotation);
  const Vec3& scale = bone.scale;
  const Lanes world[4] = {turned(axes[0]) * scale.x, turned(axes[1]) * scale.y, turned(axes[2]) * scale.z,
                          turned(bone.position) + Load(columns + 12)};
  std::memcpy(&bone.world, world, sizeof world);
}

/// The world matrices of LANES bones, none of which is the parent of another. The rotations' matrices are worked out
/// in lanes, four bones to an instruction; then each bone's axes are turned by its parent's.
[[gnu::always_inline]] inline void PlaceTogether(NodePlacement* bones, const Mat4* const parents[LANES]) {
  const LaneVectors q = Gather(bones, &NodePlacement::rotation);
  const LaneVectors scale = Gather(bones, &NodePlacement::scale);
  const LaneVectors position = Gather(bones, &NodePlacement::position);
  const Lanes x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
  const Lanes xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const Lanes xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const Lanes wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  const Lanes axes[4][3] = {{(1 - yy - zz) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x},
                            {(xy - wz) * scale.y, (1 - xx - zz) * scale.y, (yz + wx) * scale.y},
                            {(xz + wy) * scale.z, (yz - wx) * scale.z, (1 - xx - yy) * scale.z},
                            {position.x, position.y, position.z}};
  for (uint32_t lane = 0; lane < LANES; ++lane) {
    const float* parent = &(*parents[lane])[0][0];
    const Lanes column0 = Load(parent), column1 = Load(parent + 4), column2 = Load(parent + 8);
    float* world = &bones[lane].world[0][0];
    for (int axis = 0; axis < 4; ++axis) {
      Lanes turned = column0 * axes[axis][0][lane] + column1 * axes[axis][1][lane] + column2 * axes[axis][2][lane];
      if (axis == 3) turned += Load(parent + 12);
      std::memcpy(world + 4 * axis, &turned, sizeof turned);
    }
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

  // After the bones' placements, a copy of the root's world matrix, which the bones below the root read as a parent's.
  const auto count = static_cast<uint32_t>(m_bones.size());
  m_placements.resize(count == 0 ? 0 : count + 1);
  for (uint32_t joint = 0; joint < count; ++joint) {
    Node& bone = *m_bones[joint];
    // Each bone's WorldVersion goes on from its own: the next working out gives one above all of theirs.
    m_version = std::max(m_version, bone.m_worldVersion);
    bone.m_joint = joint;
    m_parents.push_back(static_cast<int32_t>(bone.m_parent == &root ? count : bone.m_parent->m_joint));
    m_placements[joint] = bone.m_own;
    bone.m_placement = &m_placements[joint];
    bone.m_checkedAtOf = &m_checkedAt;
    // What hangs from the bone has seen other versions of its matrix than the skeleton's.
    for (const auto& child : bone.m_rest->children) child->m_moved = true;
  }
  // Bones from `joint` on go four to a step when none of the four is another's parent.
  for (uint32_t joint = 0; joint < count; ++joint) {
    const bool together = joint + LANES <= count &&
                          std::all_of(&m_parents[joint], &m_parents[joint] + LANES, [joint, count](int32_t parent) {
                            return parent < static_cast<int32_t>(joint) || parent == static_cast<int32_t>(count);
                          });
    m_together.push_back(together);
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
  m_together.clear();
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
  const auto count = static_cast<uint32_t>(m_parents.size());
  if (m_movedFrom < count) {
    NodePlacement* const placements = m_placements.data();
    const int32_t* const parents = m_parents.data();
    placements[count].world = m_root->m_placement->world;
    uint32_t joint = m_movedFrom;
    while (joint < count) {
      if (!m_together[joint]) {
        PlaceAlone(placements[joint], placements[parents[joint]].world);
        ++joint;
        continue;
      }
      const Mat4* above[LANES];
      for (uint32_t lane = 0; lane < LANES; ++lane) above[lane] = &placements[parents[joint + lane]].world;
      PlaceTogether(placements + joint, above);
      joint += LANES;
    }
    m_movedFrom = count;
    ++m_version;
  }
  m_checkedAt = Node::s_placementCount;
}

}  // namespace Velmor
