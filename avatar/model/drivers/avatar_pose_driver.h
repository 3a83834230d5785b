// Turns one bone by as much as another has turned since this was created, in every frame before the animation.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct BoneDriverParam {
  Ref<Node> TargetBone;
  std::string TargetBoneName;
  VELMOR_FIELDS(TargetBoneName)
};

struct BoneDriverData {
  Ref<Node> SourceBone;
  std::string SourceBoneName;
  std::vector<BoneDriverParam> TargetBoneList;
  VELMOR_FIELDS(SourceBoneName, TargetBoneList)
};

class AvatarPoseDriver : public Component {
public:
  /// Bones of the shared skeleton, which InitBind finds by their names. They play no part in the turning.
  std::vector<BoneDriverData> SourceBoneList;
  Ref<Node> sourceGo;
  Ref<Node> targetGo;
  VELMOR_FIELDS(SourceBoneList, sourceGo, targetGo)

  /// The avatar calls it after each dressing; only the first call counts.
  void InitBind(const std::unordered_map<std::string, Ref<Node>>& boneDic);
  /// The world rotation that each bone had when it was bound.
  const std::unordered_map<Ref<Node>, Quat>& BoundRotations() const { return m_sourceRotaDic; }

protected:
  void OnCreate() override;
  void OnFrame() override;

private:
  std::unordered_map<Ref<Node>, Quat> m_sourceRotaDic;
  bool m_isInit = false;
  Quat m_sStartRota;
  Quat m_tStartRota;
};

}  // namespace Kivo
