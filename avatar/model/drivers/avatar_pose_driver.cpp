/*
 * Does two separate things: InitBind records bones and their rotations by name, while OnFrame
 * turns `targetGo` after `sourceGo` from the rotations saved in OnCreate.
 */
#include "avatar/model/drivers/avatar_pose_driver.h"

#include <utility>

namespace Kivo {

void AvatarPoseDriver::InitBind(const std::unordered_map<std::string, Ref<Node>>& boneDic) {
  if (std::exchange(m_isInit, true)) return;
  const auto bind = [&](const std::string& name) -> Ref<Node> {
    const auto found = boneDic.find(name);
    if (found == boneDic.end() || !found->second) return nullptr;
    // A bone that is named twice keeps the rotation recorded first.
    m_sourceRotaDic.try_emplace(found->second, found->second->Rotation());
    return found->second;
  };
  for (BoneDriverData& source : SourceBoneList) {
    source.SourceBone = bind(source.SourceBoneName);
    if (!source.SourceBone) continue;
    for (BoneDriverParam& target : source.TargetBoneList) target.TargetBone = bind(target.TargetBoneName);
  }
}

void AvatarPoseDriver::OnCreate() {
  if (sourceGo) m_sStartRota = sourceGo->LocalRotation();
  if (targetGo) m_tStartRota = targetGo->LocalRotation();
}

void AvatarPoseDriver::OnFrame() {
  if (!sourceGo || !targetGo) return;
  const Quat local = sourceGo->LocalRotation();
  const Quat frame = glm::inverse(local) * sourceGo->Rotation();
  // Comes to inverse(frame) * (inverse(start) * local) * frame: the turn since the start,
  // expressed in `frame`. With no turn it is the identity, and the target keeps its start
  // rotation.
  const Quat change = glm::inverse(m_sStartRota * frame) * (local * frame);
  targetGo->SetLocalRotation(glm::normalize(change) * m_tStartRota);
}

}  // namespace Kivo
