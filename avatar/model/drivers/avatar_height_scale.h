// Holds a body at another height: after each frame's animation it sets the scales of some bones, and lifts the root.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

class AvatarHeightScale : public Component {
public:
  Ref<Node> root;
  float HeightOffset = 0;
  /// A scale for each bone. Both are read once, when this is created; a bone listed twice gets its last.
  std::vector<Ref<Node>> bones;
  std::vector<Vec3> scales;
  VELMOR_FIELDS(root, HeightOffset, bones, scales)

  /// Zero for a bone that is not listed.
  Vec3 GetBoneScale(Node& bone) const;

protected:
  void OnCreate() override;
  void OnLateFrame() override;

private:
  NotCopied<std::unordered_map<Ref<Node>, Vec3>> m_boneDic;
};

}  // namespace Kivo
