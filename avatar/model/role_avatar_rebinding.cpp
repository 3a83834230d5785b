// Moving a part's meshes from its own copy of the skeleton onto the shared one.
#include "avatar/model/find_child.h"
#include "avatar/model/role_avatar.h"

namespace Kivo {

void RoleAvatar::addAvatarPart(RolePart& part) {
  part.GetNode().SetParent(ViewRoot);
  const SkinList& mains = part.GetMainRenders();
  const SkinList& lowDetails = part.GetLodRenders();
  if (!BoneRoot || mains.empty()) return;

  for (size_t i = 0; i < mains.size(); ++i) {
    refreshRootBoneDic();
    RebindMain(part, *mains[i]);
    if (i < lowDetails.size()) RebindLowDetail(part, *lowDetails[i], *mains[i]);
  }
  refreshRootBoneDic();
  // At the end of the frame: the part's cloth still has to look up its bones by their names.
  if (const Ref<Node> copy = part.GetNode().Find(RolePart::BONE_ROOT)) copy->Destroy();
}

void RoleAvatar::RebindMain(RolePart& part, SkinnedRenderer& skin) {
  for (Ref<Node>& bone : skin.bones) {
    if (!bone) continue;
    const Ref<Node> shared = SkeletonNode(part.BoneName(*bone));
    if (shared && shared != BoneRoot) {
      shared->SetLocalRotation(bone->LocalRotation());
      shared->SetLocalPosition(bone->LocalPosition());
      bone = shared;
    } else {
      Graft(*bone);
    }
  }
  if (skin.rootBone) skin.rootBone = SharedRootBone(part, *skin.rootBone);
}

/// Its bones are never grafted: those that the full mesh shares have been already.
void RoleAvatar::RebindLowDetail(RolePart& part, SkinnedRenderer& skin, const SkinnedRenderer& main) {
  for (Ref<Node>& bone : skin.bones) {
    if (const Ref<Node> shared = bone ? SkeletonNode(part.BoneName(*bone)) : nullptr) bone = shared;
  }
  if (main.rootBone) skin.rootBone = main.rootBone;
}

/// Moves the chain that the bone is part of under the nearest ancestor that the skeleton has.
void RoleAvatar::Graft(Node& bone) {
  for (Ref<Node> chain = bone; chain->Parent(); chain = chain->Parent()) {
    if (const Ref<Node> shared = SkeletonNode(chain->Parent()->Name())) {
      chain->SetParent(shared);
      m_boneDicInvalided = true;
      return;
    }
  }
}

Ref<Node> RoleAvatar::SharedRootBone(RolePart& part, Node& rootBone) const {
  const std::string& name = part.BoneName(rootBone);
  if (name == m_RootView->BoneName(*BoneRoot)) return BoneRoot;
  const Ref<Node> shared = FindChild(*BoneRoot, name);
  return shared ? shared : part.GetSkinDrivenBoneTransform(name);
}

Ref<Node> RoleAvatar::SkeletonNode(const std::string& name) const {
  const auto found = m_rootNameDic.find(name);
  return found == m_rootNameDic.end() ? nullptr : found->second;
}

void RoleAvatar::refreshRootBoneDic() {
  if (!std::exchange(m_boneDicInvalided, false)) return;
  m_rootNameDic.clear();
  BoneRoot->Walk([this](Node& node) { m_rootNameDic[node.Name()] = node; });
}

}  // namespace Kivo
