// An avatar's rig: the one skeleton, which the head brings, and the slots that hold its parts. A part that is put on
// has its meshes rebound to that skeleton by bone name. Bones that the skeleton lacks are grafted into it, and the
// rest of the part's own copy is destroyed.
#pragma once

#include "avatar/model/avatar_cloth_data.h"
#include "avatar/model/face/role_face_part.h"
#include "avatar/model/role_avatar_part_componet.h"
#include "avatar/model/slot_map.h"
#include "avatar/records/avatar_types.h"

namespace VelmorAvatar {
class KawaiiSystemCpp;
}

namespace Kivo {

class RoleAvatar : public Component {
public:
  /// The parent of the head and of every part. Shoes lift it, and it carries the avatar's level-of-detail group.
  Ref<Node> ViewRoot;
  /// The top of the skeleton; empty until there is a head.
  Ref<Node> BoneRoot;

  /// Makes the head the owner of the skeleton. With `kawaiiEnabled`, the bridge learns how its bones rest.
  void SetRootPart(RoleFacePart& head, bool kawaiiEnabled);
  Ref<RoleFacePart> GetRootView() const { return m_RootView; }

  /// Destroys what is in the slot and in those of `deletePartList`, and puts the part on.
  void setAvatarPartByType(RoleAvatarPartComponet& part, AvatarPartType type,
                           const std::vector<AvatarPartType>& deletePartList);
  void SetFacePartByType(RoleFacePart& part, FacePartType type);
  void DelAvatarPartByType(AvatarPartType type);
  void DelFacePartByType(FacePartType type);

  Ref<RoleAvatarPartComponet> GetPart(AvatarPartType type) const { return m_partDic.Get(type); }
  Ref<RoleFacePart> GetFacePart(FacePartType type) const { return m_facePartDic.Get(type); }

  /// Snapshots of the filled slots, in their order.
  std::vector<std::pair<AvatarPartType, Ref<RoleAvatarPartComponet>>> getPartDic() const;
  std::vector<std::pair<FacePartType, Ref<RoleFacePart>>> GetFacePartDic() const;
  SlotMap<AvatarPartType, int> WornPartIds() const;
  SlotMap<FacePartType, int> WornFacePartIds() const;

  /// Every node of the skeleton by name, as of the last part that was put on.
  const BoneMap& GetRootNameDic() const { return m_rootNameDic; }

  /// Makes the cloth colliders, the first time it is called.
  void SetColliderData(const AvatarClothData& data);
  const std::vector<Ref<ClothCollider>>& GetColliderList() const { return m_colliderList; }

  /// While the bridge is enabled, it learns how the bones of each part rest as that part is put on.
  void setKawaiiSystem(Ref<VelmorAvatar::KawaiiSystemCpp> bridge) { m_kawaiiSystem = std::move(bridge); }
  /// Tells it afterwards, from fresh copies of this body part and of those that are worn, as far as they are loaded.
  void refreshPhysicsBone(int headid);

private:
  void RecordRestPose(const RolePart& part) const;
  void addAvatarPart(RolePart& part);
  void RebindMain(RolePart& part, SkinnedRenderer& skin);
  void RebindLowDetail(RolePart& part, SkinnedRenderer& skin, const SkinnedRenderer& main);
  void Graft(Node& bone);
  Ref<Node> SharedRootBone(RolePart& part, Node& rootBone) const;
  Ref<Node> SkeletonNode(const std::string& name) const;
  void refreshRootBoneDic();
  void TakeOff(const Ref<RolePart>& part);

  Ref<RoleFacePart> m_RootView;
  Ref<VelmorAvatar::KawaiiSystemCpp> m_kawaiiSystem;
  SlotMap<AvatarPartType, Ref<RoleAvatarPartComponet>> m_partDic;
  SlotMap<FacePartType, Ref<RoleFacePart>> m_facePartDic;
  BoneMap m_rootNameDic;
  bool m_boneDicInvalided = true;
  bool m_hasInitCloth = false;
  std::vector<Ref<ClothCollider>> m_colliderList;
};

}  // namespace Kivo
