// The placements of a tree of bones, side by side in one array with parents before children, whose world matrices are
// worked out together. Each bone is a node that reads and writes its placement here as its own (see Node), so that
// scripts, cloth and whatever hangs from a bone see no difference. But a pose writes straight into the array, and the
// world matrices of all the bones are worked out in one pass over it, as soon as the pose is written, or when one is
// asked for after a bone has moved. Bones of one depth come one after the other, so that none waits for the matrix of
// the bone just before it and the processor works on several at a time, with no node's checks in between.
//
// Its owner (an animator's pose) builds it below a root, which keeps its own placement, and builds it again when it
// needs other bones. A bone that leaves its parent breaks the skeleton up, and every bone has its own placement back
// until the next build. The bones' memory outlasts it: they lie below the root, whose components die before its
// children, and a bone that dies leaves its parent first. For the main thread, as nodes are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/large_pages.h"
#include "engine/core/node.h"
#include "engine/core/prefetch.h"

namespace Velmor {

class Skeleton {
public:
  Skeleton() = default;
  /// A copy holds no bones, and needs a build of its own.
  Skeleton(const Skeleton&) : m_needsBuild(true) {}
  /// Breaks this one up.
  Skeleton& operator=(const Skeleton&);
  ~Skeleton() { Disband(); }

  /// Takes in each of `bones` with its ancestors below `root`, and writes each bone's index into `joints`, or -1 for
  /// one that cannot join: the root itself, a bone that is not below it, or one that another skeleton holds (or its
  /// ancestor). Breaks up what was built before. Allocates nothing once it has held as many bones.
  void Build(Node& root, std::span<Node* const> bones, std::span<int32_t> joints);
  /// Gives every bone its placement back.
  void Disband();
  /// After a break-up, or as a copy: the indices that the last build gave out mean nothing.
  bool NeedsBuild() const { return m_needsBuild; }

  /// Of what working out the world matrices walks: the bones' placements, parents and steps.
  size_t Bytes() const {
    return m_placements.size() * sizeof(NodePlacement) + m_parents.size() * sizeof(int32_t) + m_together.size();
  }

  /// Asks for the memory that a pose and the world matrices' pass write, ahead of them.
  void Prefetch() const {
    Velmor::Prefetch<true>(std::span(m_placements));
    Velmor::Prefetch(std::span(m_parents));
  }

  /// For a pose to write into; then it calls Placed.
  NodePlacement& operator[](int32_t joint) { return m_placements[joint]; }
  /// Where the placements start, for a pose that writes into them by offsets; null while no bone is held.
  std::byte* Base() { return reinterpret_cast<std::byte*>(m_placements.data()); }
  /// Whether a bone has been placed through its node since this was last asked.
  bool TakeNodeMoves() { return std::exchange(m_nodeMoved, false); }

  /// Some bones were placed through operator[]. Works out their world matrices at once, while their placements are
  /// still in the cache: a pose is written bone by bone, and by the time that something asks for a world matrix, the
  /// rest of the crowd has been through the cache.
  void Placed();

private:
  friend class Node;

  /// A bone was placed through its node.
  void BoneMoved(uint32_t joint) {
    m_movedFrom = std::min(m_movedFrom, joint);
    m_nodeMoved = true;
  }
  /// Brings the world matrices up to date, and gives their version.
  uint32_t Refresh() {
    if (m_checkedAt != Node::s_placementCount) Recheck();
    return m_version;
  }
  void Recheck();

  /// Each bone's node; each holds its placement here.
  std::vector<Node*> m_bones;
  /// Each bone's parent, an earlier bone, or for the root the index after the last bone, where m_placements keeps a
  /// copy of the root's world matrix.
  FrameList<int32_t> m_parents;
  /// For each bone, whether it and the next LANES - 1 have their world matrices worked out side by side: none of them
  /// is another's parent.
  FrameList<uint8_t> m_together;
  FrameList<NodePlacement> m_placements;
  Node* m_root = nullptr;

  /// The world matrices of bones from this index on are to be worked out again.
  uint32_t m_movedFrom = 0;
  uint32_t m_rootVersion = 0;
  /// Goes up whenever the world matrices are worked out; it is the WorldVersion of every bone.
  uint32_t m_version = 0;
  /// The placement count at which the world matrices were last known to be good.
  uint64_t m_checkedAt = 0;
  bool m_needsBuild = false;
  bool m_nodeMoved = false;

  /// For building, kept to allocate nothing.
  std::vector<Node*> m_found;
  std::vector<uint32_t> m_depths;
};

}  // namespace Velmor
