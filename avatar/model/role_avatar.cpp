// The slots of the rig.
#include "avatar/model/role_avatar.h"

namespace Kivo {
namespace {

template <class Slot, class Part>
auto LivingEntries(const SlotMap<Slot, Ref<Part>>& slots) {
  auto entries = slots.Entries();
  // A Ref can go empty while its slot is still set, once the part's node is destroyed. Such
  // entries are dropped from this copy, and the slots stay as they are.
  std::erase_if(entries, [](const auto& entry) { return !entry.second; });
  return entries;
}

}  // namespace

void RoleAvatar::SetRootPart(RoleFacePart& head, bool kawaiiEnabled) {
  BoneRoot = head.GetNode().Find(RolePart::BONE_ROOT);
  head.GetNode().SetParent(ViewRoot);
  m_RootView = head;
  // The head does not go through addAvatarPart, so its rest pose is recorded here.
  if (kawaiiEnabled) RecordRestPose(head);
  m_facePartDic.Set(FacePartType::Head, head);
}

void RoleAvatar::setAvatarPartByType(RoleAvatarPartComponet& part, AvatarPartType type,
                                     const std::vector<AvatarPartType>& deletePartList) {
  // Old parts go before the new one enters its slot; otherwise a `deletePartList` that names
  // `type` would destroy the new part.
  DelAvatarPartByType(type);
  for (const AvatarPartType excluded : deletePartList) DelAvatarPartByType(excluded);
  m_partDic.Set(type, part);
  if (type == AvatarPartType::Shoes) {
    const Vec3 position = ViewRoot->LocalPosition();
    // The height is replaced, not added to: changing from an offset of 0.05 to one of 0.08 leaves
    // 0.08.
    ViewRoot->SetLocalPosition({position.x, part.shoesOffsetY, position.z});
  }
  addAvatarPart(part);
}

void RoleAvatar::SetFacePartByType(RoleFacePart& part, FacePartType type) {
  DelFacePartByType(type);
  m_facePartDic.Set(type, part);
  addAvatarPart(part);
}

void RoleAvatar::DelAvatarPartByType(AvatarPartType type) {
  TakeOff(m_partDic.Get(type));
  m_partDic.Remove(type);
}

void RoleAvatar::DelFacePartByType(FacePartType type) {
  TakeOff(m_facePartDic.Get(type));
  m_facePartDic.Remove(type);
}

/// At once, or it would be drawn in this frame together with the part that replaces it.
void RoleAvatar::TakeOff(const Ref<RolePart>& part) {
  if (!part) return;
  // Taking these bones away changes the skeleton, so m_rootNameDic no longer matches it and is
  // marked as stale.
  if (part->DeleteAllSkinDrivenBone()) m_boneDicInvalided = true;
  if (part) part->GetNode().DestroyNow();
}

std::vector<std::pair<AvatarPartType, Ref<RoleAvatarPartComponet>>> RoleAvatar::getPartDic() const {
  return LivingEntries(m_partDic);
}

std::vector<std::pair<FacePartType, Ref<RoleFacePart>>> RoleAvatar::GetFacePartDic() const {
  return LivingEntries(m_facePartDic);
}

SlotMap<AvatarPartType, int> RoleAvatar::WornPartIds() const {
  SlotMap<AvatarPartType, int> ids;
  for (const auto& [type, part] : getPartDic()) ids.Set(type, part->avatarid);
  return ids;
}

SlotMap<FacePartType, int> RoleAvatar::WornFacePartIds() const {
  SlotMap<FacePartType, int> ids;
  for (const auto& [type, part] : GetFacePartDic()) ids.Set(type, part->partId);
  return ids;
}

void RoleAvatar::SetColliderData(const AvatarClothData& data) {
  // The flag is set before the list is read, so a first call with an empty list, or with bones
  // that are not found, still counts as the one that makes the colliders.
  if (std::exchange(m_hasInitCloth, true)) return;
  for (const AvatarColliderData& entry : data.ColliderList) {
    const Ref<Node> bone = SkeletonNode(entry.BoneName);
    if (!bone) continue;
    ClothCollider& collider = *m_colliderList.emplace_back(bone->AddComponent<ClothCollider>());
    collider.axis = entry.Direction;
    collider.center = entry.Center;
    collider.startRadius = entry.Size.x;
    // A Size of (0.1, 0.06, 0.4) gives radii of 0.1 and 0.06 with RadiusSeparation, and 0.1 at
    // both ends without it; the length is 0.4 either way.
    collider.endRadius = entry.RadiusSeparation ? entry.Size.y : entry.Size.x;
    collider.length = entry.Size.z;
  }
}

}  // namespace Kivo
