// Moving a part's meshes from its own copy of the skeleton onto the shared one.
#include "avatar/assets/res_manager.h"
#include "avatar/model/find_child.h"
#include "avatar/model/physics/kawaii_system_cpp.h"
#include "avatar/model/role_avatar.h"

namespace Kivo {

void RoleAvatar::addAvatarPart(RolePart& part) {
  part.GetNode().SetParent(ViewRoot);
  const SkinList& mains = part.GetMainRenders();
  const SkinList& lowDetails = part.GetLodRenders();
  if (!BoneRoot || mains.empty()) return;
  if (m_kawaiiSystem && m_kawaiiSystem->IsEnabled()) RecordRestPose(part);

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

/// Moves the chain that the bone is part of under the nearest ancestor that the skeleton has. Only the part's own
/// nodes count: one of the scene's, above the avatar, may happen to be called like a bone.
void RoleAvatar::Graft(Node& bone) {
  for (Ref<Node> chain = bone; chain->Parent() && chain->Parent() != ViewRoot; chain = chain->Parent()) {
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

void RoleAvatar::RecordRestPose(const RolePart& part) const {
  for (const auto& skin : part.GetMainRenders()) {
    for (const Ref<Node>& bone : skin->bones) {
      if (bone) m_kawaiiSystem->SetBoneMatrix(*bone);
    }
  }
}

void RoleAvatar::refreshPhysicsBone(int headid) {
  if (!m_kawaiiSystem) return;
  std::vector<int> ids{headid};
  for (const auto& [type, part] : getPartDic()) ids.push_back(part->avatarid);

  for (const int id : ids) {
    const std::shared_ptr<Template> recipe = ResManager::Instance().LoadAvatarAsync(id)->asset();
    const Ref<Node> copy = recipe ? recipe->Instantiate() : nullptr;
    if (!copy) continue;
    if (const auto part = copy->GetComponent<RolePart>()) RecordRestPose(*part);
    copy->DestroyNow();
  }
}

}  // namespace Kivo
