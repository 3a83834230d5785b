/*
 * Turns slider values into bone poses. InitFaceBone() builds the tables from the configuration and
 * the head: the rest poses, the sliders, and the bones that each slider drives. After that, a
 * change of slider values ends in RefreshFaceBone(), which adds up the sliders for each bone and
 * has Pose() write the result on top of the rest pose, so poses do not pile up. Pose() also moves
 * the hair bones linked to a face bone, which UpdateLinkageBones() has to look up again when the
 * hair changes.
 */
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

// Must run while the bones are at rest, since their current placement becomes the rest pose.
// m_rootView is set first because InitConfig() searches under it.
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
  m_sliderBones.clear();
  for (const FaceBoneSubTabData& subTab : tabs.GetAllData()) {
    for (const auto& [name, slider] : subTab.bones) {
      const std::string key = subTab.SliderKey(name);
      m_scrollBoneDatas[key] = {key};
      m_scrollBoneConfigs[key] = slider;
      for (const std::string& bone : BonesOf(slider)) InitFaceBone(bone);
    }
  }
  // Only now, as the maps no longer grow: the places stay valid.
  for (size_t place = 0; const auto& [key, slider] : m_scrollBoneConfigs) {
    SliderBones& drives = m_sliderBones[key];
    // Places count from begin() in the map's own order: the first slider gets 0, the next 1.
    // Adding or removing a slider or bone outside InitConfig() would make them point at the wrong
    // entries.
    drives.config = place++;
    for (const std::string& bone : BonesOf(slider)) {
      const auto found = m_faceBones.find(bone);
      // A bone that the head lacks has no entry, and the slider drives just its other bones.
      if (found != m_faceBones.end()) drives.bones.push_back(static_cast<size_t>(found - m_faceBones.begin()));
    }
  }
}

void GRoleFaceBone::InitFaceBone(const std::string& name) {
  // Several sliders may share a bone; its rest pose is taken the first time only.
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
  // The lookup adds each configured slider that the new map lacks, so all of them are there to be
  // read and saved.
  for (const auto& [key, config] : m_scrollBoneConfigs) m_scrollBoneDatas[key].name = key;
  RefreshFaceBone();
}

void GRoleFaceBone::UpdateBoneDataByTextAsset(const std::shared_ptr<TextAsset>& preset) {
  if (!preset || preset->text.empty()) return Log::d(TAG, "UpdateBoneDataByTextAsset textAsset is null");
  const std::optional<FaceData> data = ReadFaceData(preset->text);
  if (!data || data->bone.empty()) return Log::d(TAG, "UpdateBoneDataByTextAsset faceData is null");
  // Only the sliders that the preset names change; the others keep their values.
  for (const auto& [key, slider] : data->bone) m_scrollBoneDatas[key] = slider;
  RefreshFaceBone();
}

void GRoleFaceBone::RevertFaceBone() {
  for (auto& [key, slider] : m_scrollBoneDatas) slider.data = 0;
  RefreshFaceBone();
}

// A slider drag refreshes at every step, so this works in the bones' own places and allocates nothing. A bone that the
// head lacks was logged when the sliders were set up.
void GRoleFaceBone::RefreshFaceBone() {
  // The sum starts from no change at each refresh; otherwise a slider would add its share again at
  // every step of a drag.
  for (auto& [name, bone] : m_faceBones) bone.change = {};
  for (const auto& [key, slider] : m_scrollBoneDatas) {
    if (slider.data == 0) continue;
    const auto drives = m_sliderBones.find(key);
    if (drives == m_sliderBones.end()) continue;
    const BoneConfig& config =
        (m_scrollBoneConfigs.begin() + static_cast<std::ptrdiff_t>(drives->second.config))->second;
    for (const size_t place : drives->second.bones) {
      auto& [name, bone] = *(m_faceBones.begin() + static_cast<std::ptrdiff_t>(place));
      // Shares are chained, so a bone driven by two sliders gets both.
      bone.change = bone.change.Then(GetBoneModuleValue(slider.data, config, name));
    }
  }
  // Bones without an active slider are posed too; that is how a slider set back to 0 returns its
  // bone to rest.
  for (const auto& [name, bone] : m_faceBones) Pose(name, bone, bone.change);
}

// The changes are not stored in bone.change, so the next RefreshFaceBone() replaces them. Unknown
// names are skipped.
void GRoleFaceBone::UpdateBoneChageData(const OrderedMap<std::string, BonePose>& changes) {
  for (const auto& [name, change] : changes) {
    const auto bone = m_faceBones.find(name);
    if (bone != m_faceBones.end()) Pose(name, bone->second, change);
  }
}

void GRoleFaceBone::Pose(const std::string& name, const FaceBone& bone, const BonePose& change) {
  if (!bone.node) return;
  // Followers take only the shift, not the scale or rotation.
  MoveFollowers(name, change.position);
  const BonePose pose = bone.rest.Then(change);
  bone.node->SetLocalPosition(pose.position);
  bone.node->SetLocalScale(pose.scale);
  bone.node->SetLocalEuler(pose.rotation);
}

void GRoleFaceBone::MoveFollowers(const std::string& faceBone, const Vec3& offset) {
  const auto names = m_faceLinkageConfig.find(faceBone);
  if (names == m_faceLinkageConfig.end()) return;
  for (const std::string& name : names->second) {
    const auto found = m_faceLinkageBones.find(name);
    if (found == m_faceLinkageBones.end()) continue;
    Follower& follower = found->second;
    // With a rest of (1, 1, 1), an offset of (0.1, 0.2, 0.3) places the follower at (1.1, 0.8,
    // 0.7).
    follower.placed = follower.rest + offset * Vec3(1, -1, -1);  // Hair bones have the face's y and z reversed.
    if (follower.node) follower.node->SetLocalPosition(follower.placed);
  }
}

// Followers go back to rest before they are looked up again, because the lookup takes the current
// position as rest. If one that rests at 1.0 still stood at 1.1, then 1.1 would become its rest
// and the next refresh would put it at 1.2.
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

// Bones that the head lacks are left out, so the list can be shorter than the slider's
// configuration. An unknown key gives an empty list.
std::vector<Ref<Node>> GRoleFaceBone::GetFaceBoneTransforms(const std::string& key) const {
  std::vector<Ref<Node>> nodes;
  if (!m_scrollBoneConfigs.contains(key)) return nodes;
  for (const std::string& name : BonesOf(m_scrollBoneConfigs.at(key))) {
    if (const Ref<Node> node = m_faceBones.value_or(name).node) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace Kivo
