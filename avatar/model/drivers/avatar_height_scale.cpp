/*
 * Pairs bones with scales once, then writes them anew in each late frame, over whatever the
 * animation has set.
 */
#include "avatar/model/drivers/avatar_height_scale.h"

#include <algorithm>

namespace Kivo {

Vec3 AvatarHeightScale::GetBoneScale(Node& bone) const {
  const auto listed = m_boneDic.find(bone);
  return listed == m_boneDic.end() ? Vec3(0) : listed->second;
}

void AvatarHeightScale::OnCreate() {
  for (size_t i = 0; i < std::min(bones.size(), scales.size()); ++i) m_boneDic[bones[i]] = scales[i];
}

void AvatarHeightScale::OnLateFrame() {
  // Set outright, not added, so the lift does not grow from frame to frame.
  if (root) root->SetLocalPosition(AXIS_Y * HeightOffset);
  for (const auto& [bone, scale] : m_boneDic) {
    if (bone) bone->SetLocalScale(scale);
  }
}

}  // namespace Kivo
