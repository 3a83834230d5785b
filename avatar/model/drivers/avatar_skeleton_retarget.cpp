/*
 * Keeps the bones under boneRoot in a dictionary by name, which RefreshBoneDic() fills at
 * creation, and looks up each retarget entry there in every late frame.
 */
#include "avatar/model/drivers/avatar_skeleton_retarget.h"

namespace Kivo::Avatar {

void AvatarSkeletonRetarget::RefreshBoneDic() {
  m_boneDic.clear();
  if (boneRoot) boneRoot->Walk([this](Node& node) { m_boneDic[node.Name()] = node; });
}

void AvatarSkeletonRetarget::OnLateFrame() {
  for (const AvatarRetargetData& entry : retargetList) {
    const Ref<Node> source = Bone(entry.SourceName);
    const Ref<Node> target = Bone(entry.RetargetName);
    // Entries run in list order, so a later one can pass on a rotation written just before.
    if (source && target) target->SetLocalRotation(source->LocalRotation());
  }
}

Ref<Node> AvatarSkeletonRetarget::Bone(const std::string& name) const {
  const auto found = m_boneDic.find(name);
  return found == m_boneDic.end() ? nullptr : found->second;
}

}  // namespace Kivo::Avatar
