#include "avatar/model/face/grole_face_bone.h"

#include "avatar/model/find_child.h"
#include "engine/io/json.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "GRoleFaceBone";

}  // namespace

std::optional<FaceData> ReadFaceData(const std::string& json) {
  try {
    return FromJson<std::optional<FaceData>>(json);
  } catch (const JsonError& error) {
    Log::w(TAG, "face parameters skipped: {0}", error.what());
    return std::nullopt;
  }
}

void GRoleFaceBone::InitFaceBone(const FaceConfig& config, Node& head) {
  m_rootView = head;
  m_faceLinkageConfig.clear();
  for (const Linkage& linkage : config.linkage) m_faceLinkageConfig[linkage.ori] = linkage.linkages;
  InitConfig(config.boneTab);
}

void GRoleFaceBone::InitConfig(const FaceBoneTabData& tabs) {
  m_faceBones.clear();
  m_scrollBoneDatas.clear();
  m_scrollBoneConfigs.clear();
  for (const FaceBoneSubTabData& subTab : tabs.GetAllData()) {
    for (const auto& [name, slider] : subTab.bones) {
      const std::string key = subTab.SliderKey(name);
      m_scrollBoneDatas[key] = {key};
      m_scrollBoneConfigs[key] = slider;
      for (const std::string& bone : BonesOf(slider)) InitFaceBone(bone);
    }
  }
}

void GRoleFaceBone::InitFaceBone(const std::string& name) {
  if (m_faceBones.contains(name)) return;
  const Ref<Node> node = FindChild(*m_rootView, name);
  if (!node) return Log::d(TAG, "not find bone, name: {0}", name);
  m_faceBones[name] = {node, {node->LocalPosition(), node->LocalScale(), node->LocalEuler()}};
}

void GRoleFaceBone::UpdateBoneData(const FaceBoneData& slider, const std::string& key) {
  m_scrollBoneDatas[key] = slider;
  RefreshFaceBone();
}

void GRoleFaceBone::UpdateAllBoneData(SliderValues sliders) {
  m_scrollBoneDatas = std::move(sliders);
  for (const auto& [key, config] : m_scrollBoneConfigs) m_scrollBoneDatas[key].name = key;
  RefreshFaceBone();
}

void GRoleFaceBone::UpdateBoneDataByTextAsset(const std::shared_ptr<TextAsset>& preset) {
  if (!preset || preset->text.empty()) return Log::d(TAG, "UpdateBoneDataByTextAsset textAsset is null");
  const std::optional<FaceData> data = ReadFaceData(preset->text);
  if (!data || data->bone.empty()) return Log::d(TAG, "UpdateBoneDataByTextAsset faceData is null");
  for (const auto& [key, slider] : data->bone) m_scrollBoneDatas[key] = slider;
  RefreshFaceBone();
}

void GRoleFaceBone::RevertFaceBone() {
  for (auto& [key, slider] : m_scrollBoneDatas) slider.data = 0;
  RefreshFaceBone();
}

void GRoleFaceBone::RefreshFaceBone() {
  OrderedMap<std::string, BonePose> changes;
  for (const auto& [name, bone] : m_faceBones) changes[name] = {};
  for (const auto& [key, slider] : m_scrollBoneDatas) {
    if (slider.data == 0 || !m_scrollBoneConfigs.contains(key)) continue;
    const BoneConfig& config = m_scrollBoneConfigs.at(key);
    for (const std::string& bone : BonesOf(config)) {
      if (changes.contains(bone)) {
        changes[bone] = changes[bone].Then(GetBoneModuleValue(slider.data, config, bone));
      } else {
        Log::d(TAG, "boneName not exist. {0}", bone);
      }
    }
  }
  UpdateBoneChageData(changes);
}

void GRoleFaceBone::UpdateBoneChageData(const OrderedMap<std::string, BonePose>& changes) {
  for (const auto& [name, change] : changes) {
    const FaceBone bone = m_faceBones.value_or(name);
    if (!bone.node) continue;
    MoveFollowers(name, change.position);
    const BonePose pose = bone.rest.Then(change);
    bone.node->SetLocalPosition(pose.position);
    bone.node->SetLocalScale(pose.scale);
    bone.node->SetLocalEuler(pose.rotation);
  }
}

void GRoleFaceBone::MoveFollowers(const std::string& faceBone, const Vec3& offset) {
  for (const std::string& name : m_faceLinkageConfig.value_or(faceBone)) {
    if (!m_faceLinkageBones.contains(name)) continue;
    Follower& follower = m_faceLinkageBones[name];
    follower.placed = follower.rest + offset * Vec3(1, -1, -1);  // Hair bones have the face's y and z reversed.
    if (follower.node) follower.node->SetLocalPosition(follower.placed);
  }
}

void GRoleFaceBone::UpdateLinkageBones() {
  Log::d(TAG, "UpdateLinkageBones");
  // New hair puts the followers that it uses at rest. Any other still carries its offset, which is not its rest.
  for (const auto& [name, follower] : m_faceLinkageBones) {
    if (follower.node && follower.node->LocalPosition() == follower.placed)
      follower.node->SetLocalPosition(follower.rest);
  }
  m_faceLinkageBones.clear();
  for (const auto& [faceBone, names] : m_faceLinkageConfig) {
    for (const std::string& name : names) {
      const Ref<Node> node = FindChild(*m_rootView, name);
      if (node) m_faceLinkageBones[name] = {node, node->LocalPosition(), node->LocalPosition()};
    }
  }
}

std::vector<std::string> GRoleFaceBone::GetBoneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bone] : m_faceBones) names.push_back(name);
  return names;
}

std::vector<Ref<Node>> GRoleFaceBone::GetFaceBoneTransforms(const std::string& key) const {
  std::vector<Ref<Node>> nodes;
  if (!m_scrollBoneConfigs.contains(key)) return nodes;
  for (const std::string& name : BonesOf(m_scrollBoneConfigs.at(key))) {
    if (const Ref<Node> node = m_faceBones.value_or(name).node) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace Kivo
