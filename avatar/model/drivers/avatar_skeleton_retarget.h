// After each frame's animation, copies the local rotations of some bones to others, both found by name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo::Avatar {

struct AvatarRetargetData {
  std::string SourceName;
  std::string RetargetName;
  VELMOR_FIELDS(SourceName, RetargetName)
};

class AvatarSkeletonRetarget : public Component {
public:
  Ref<Node> boneRoot;
  /// An entry with a name that the skeleton lacks is skipped.
  std::vector<AvatarRetargetData> retargetList;
  VELMOR_FIELDS(boneRoot, retargetList)

  /// Looks at the skeleton anew, as is done at creation. Of two bones with one name, the later counts.
  void RefreshBoneDic();

protected:
  void OnCreate() override { RefreshBoneDic(); }
  void OnLateFrame() override;

private:
  Ref<Node> Bone(const std::string& name) const;

  std::unordered_map<std::string, Ref<Node>> m_boneDic;
};

}  // namespace Kivo::Avatar
