/*
 * Prepares a part when its component is created: it gathers the skinned meshes, sorts their
 * materials into skin, colour and outline lists, and indexes the bone record in both directions.
 * The colour and outline setters work on those lists, so an exchange of materials ends in
 * RefreshMatList. The avatar's rebinding looks up bone names and the part's own bones through the
 * two maps.
 */
#include "avatar/model/role_part.h"

#include <algorithm>

#include "engine/render/lod_group.h"

namespace Kivo {
namespace {

constexpr std::string_view OUTLINE_PASS = "SRPDefaultUnlit";

bool ShaderIsNamed(const Material& material, std::string_view word) {
  return material.ShaderName().find(word) != std::string_view::npos;
}

// Renderers of other kinds are left out, and a level that the group lacks gives an empty list.
SkinList SkinsOfLevel(const LodGroup& group, size_t level) {
  SkinList skins;
  if (level >= group.levels.size()) return skins;
  for (const Ref<Renderer>& renderer : group.levels[level].renderers) {
    if (const auto skin = renderer.As<SkinnedRenderer>()) skins.push_back(skin);
  }
  return skins;
}

}  // namespace

void RolePart::OnCreate() {
  // The materials are read from the list of meshes, so the meshes have to come first.
  SortRenderers();
  RefreshMatList();
  // What lies beyond the end of the shorter list is ignored. If a bone or a name occurs twice, its
  // last entry wins.
  for (size_t i = 0; i < std::min(nameList.size(), boneList.size()); ++i) {
    boneDic[boneList[i]] = nameList[i];
    boneNameDic[nameList[i]] = boneList[i];
  }
}

void RolePart::SortRenderers() {
  m_skinMeshList = GetNode().FindComponents<SkinnedRenderer>(Inactive::Include);
  if (const auto group = GetNode().GetComponent<LodGroup>()) {
    m_mainSkinMeshList = SkinsOfLevel(*group, 0);
    m_lodSkinMeshList = SkinsOfLevel(*group, 1);
  } else {
    m_mainSkinMeshList = m_skinMeshList;
  }
}

MaterialList RolePart::MaterialsNamed(std::string_view word) const {
  MaterialList materials;
  for (const auto& skin : m_skinMeshList) {
    if (!skin) continue;
    for (const auto& material : skin->OwnMaterials()) {
      if (material && IsNamed(*material, word)) materials.push_back(material);
    }
  }
  return materials;
}

void RolePart::RefreshMatList() {
  m_skinMatList.clear();
  m_colorMatList.clear();
  m_outLineMatList.clear();
  for (const auto& material : MaterialsNamed("")) {
    if (IsNamed(*material, SKIN_MATERIAL)) {
      m_skinMatList.push_back(material);
    } else if (ShaderIsNamed(*material, "BaseLit Outline")) {
      m_colorMatList.push_back(material);
    }
    // Not an alternative to the lists above: "BaseLit Outline" also holds "Outline", so such a
    // material both takes colours and has its outline switched.
    if (ShaderIsNamed(*material, "Outline")) m_outLineMatList.push_back(material);
  }
  // Materials that have just come in have not been given the current setting yet.
  SetOutLineEnabled(m_outlineEnabled);
}

void RolePart::SetOutLineEnabled(bool enabled) {
  m_outlineEnabled = enabled;
  for (const auto& material : m_outLineMatList) material->SetPassEnabled(OUTLINE_PASS, enabled);
}

const std::string& RolePart::BoneName(Node& bone) const {
  const auto recorded = boneDic.find(bone);
  return recorded == boneDic.end() ? bone.Name() : recorded->second;
}

Ref<Node> RolePart::GetSkinDrivenBoneTransform(const std::string& name) const {
  const auto recorded = boneNameDic.find(name);
  return recorded == boneNameDic.end() ? nullptr : recorded->second;
}

bool RolePart::DeleteAllSkinDrivenBone() {
  for (const std::string& name : skinDrivenList) {
    if (const Ref<Node> bone = GetSkinDrivenBoneTransform(name)) bone->DestroyNow();
  }
  return !skinDrivenList.empty();
}

void RolePart::ReplaceSkinMat(const std::shared_ptr<Material>& material) {
  const auto isSkin = [](const auto& worn) { return worn && IsNamed(*worn, SKIN_MATERIAL); };
  for (const auto& skin : m_skinMeshList) {
    if (!skin) continue;
    // try_emplace keeps the list stored by the first replacement, so a second one starts from the
    // original materials again and not from the first one's result.
    MaterialList materials = m_sourceMatList.try_emplace(skin, skin->SharedMaterials()).first->second;
    std::ranges::replace_if(materials, isSkin, material);
    skin->SetSharedMaterials(std::move(materials));
  }
  RefreshMatList();
}

void RolePart::RevertSkinMat() {
  if (m_sourceMatList.empty()) return;
  // The map is emptied at the same time, so the next replacement records the materials afresh.
  for (auto& [skin, materials] : std::exchange(m_sourceMatList, {})) {
    if (skin) skin->SetSharedMaterials(std::move(materials));
  }
  RefreshMatList();
}

}  // namespace Kivo
