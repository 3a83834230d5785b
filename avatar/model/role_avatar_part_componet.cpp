/*
 * Changes a body part's looks and readies its cloth. Cloth is switched off at creation and on
 * again once UpdateClothBones has pointed it at the shared skeleton. Skin can take the look of a
 * sock and be turned back, and m_showsSock keeps SetSkinColor from painting over the sock
 * meanwhile.
 */
#include "avatar/model/role_avatar_part_componet.h"

#include "avatar/model/physics/kawaii_asset.h"

namespace Kivo {

void RoleAvatarPartComponet::OnCreate() {
  RolePart::OnCreate();
  m_kawaiiPhysices = GetNode().GetComponent<KawaiiAsset>();
  std::erase(clothComponentList, nullptr);
  for (const auto& cloth : clothComponentList) cloth->GetNode().SetActive(false);
}

void RoleAvatarPartComponet::RefreshMatList() {
  RolePart::RefreshMatList();
  m_sockMatList = MaterialsNamed("Sock");
  std::erase_if(m_sockMatList, [](const auto& material) { return IsNamed(*material, "Skin"); });
}

void RoleAvatarPartComponet::SetSkinColor(const Color& color) {
  if (!m_showsSock) SetColorOnAll(m_skinMatList, "_BaseColor", color);
}

void RoleAvatarPartComponet::SetSockMat(const Material& sock) {
  if (m_skinMatList.empty()) return;
  if (!m_sockSkinMat) m_sockSkinMat.emplace(*m_skinMatList.front());
  for (const auto& skin : m_skinMatList) TakeLook(*skin, sock);
  m_showsSock = true;
}

void RoleAvatarPartComponet::RevertSockMatToSkin() {
  if (!std::exchange(m_showsSock, false)) return;
  // SetSockMat fills m_sockSkinMat before it sets m_showsSock, so there is a value to read here.
  // All the skin materials get the look of the first one.
  for (const auto& skin : m_skinMatList) TakeLook(*skin, *m_sockSkinMat);
}

void RoleAvatarPartComponet::HideLegSections(int count) {
  // A count of 3 leaves 6 sections, and a count of 12 is clamped to 8 and leaves 1.
  const size_t shown = LEG_SECTIONS - Clamp(count, 0, LEG_SECTIONS - 1);
  for (const SkinList* level : {&GetMainRenders(), &GetLodRenders()}) {
    if (level->empty() || !level->front()) continue;
    SkinnedRenderer& legs = *level->front();
    if (legs.SharedMaterials().size() != shown) legs.SetSharedMaterials(MaterialList(shown, legs.SharedMaterial()));
  }
}

void RoleAvatarPartComponet::UpdateClothBones(const BoneMap& skeleton) {
  for (const auto& cloth : clothComponentList) {
    if (!cloth) continue;
    for (Ref<Node>& bone : cloth->rootBones) {
      const auto shared = bone ? skeleton.find(bone->Name()) : skeleton.end();
      if (shared != skeleton.end()) bone = shared->second;
    }
    // Done after the bones are exchanged; a bone whose name the skeleton lacks stays as it was.
    cloth->GetNode().SetActive(true);
  }
}

}  // namespace Kivo
