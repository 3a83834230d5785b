// The face's colours, slider values and blend shapes, and how a description sets them.
#include "avatar/model/face/gface.h"

#include "avatar/assets/config_manager.h"
#include "engine/io/json.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/log/log.h"

namespace Kivo {

// The order matters: Rules() pairs entry i with s_importFacePartTypeList[i], so for a male 10003
// becomes the default eye shape and 10004 the default eyebrows. Any gender other than Male gets
// the second list.
std::vector<GRoleSaveFace> GFace::GetDefaultFaceList(Gender gender) {
  const auto entry = [](int partId, uint32_t rgb) { return GRoleSaveFace{partId, {{{1, Color::Hex(rgb)}}}}; };
  if (gender == Gender::Male) return {entry(s_maleHead, 0xffffff), entry(10003, 0xffd17c), entry(10004, 0xbeb0a8)};
  return {entry(s_femaleHead, 0xffffff), entry(10001, 0xffd17c), entry(10002, 0x909090)};
}

// Has to run first: Begin() starts nothing without m_friendGo, and UpdateFace() and GetFaceData()
// use m_faceBone without a check.
void GFace::InitFirst(RoleAvatar& avatar, std::string groleUin, GRoleFriendGo& friendGo, GRoleLodCom& lodCom) {
  m_avatar = avatar;
  m_groleUin = std::move(groleUin);
  m_friendGo = friendGo;
  m_lodCom = lodCom;
  m_faceBone = GetNode().GetOrAddComponent<GRoleFaceBone>();
}

// The gender is set at once, not when the change runs, because the change plans its head and
// defaults by it. Merge lets the parameters of several faces add up in m_faceData.
void GFace::ChangeFaceByAvatarData(const useravatar::Avatar& avatar) {
  m_gender = static_cast<Gender>(avatar.gender());
  std::vector<GRoleSaveFace> entries;
  for (const auto& face : avatar.faces()) {
    Log::i(TAG, "GetRspAvatar partId:{0}", face.part_id());
    GRoleSaveFace& entry = entries.emplace_back(static_cast<int>(face.part_id()));
    entry.faceParams = face.params();
    for (const auto& area : face.customized().color_areas()) {
      // A colour text that does not parse becomes Color::Clear(), so the area still gets an entry.
      entry.customized.colorAreas.push_back({area.area(), Color::Parse(area.rgb()).value_or(Color::Clear())});
    }
  }
  BeginDescribed(std::move(entries), Parameters::Merge);
}

void GFace::ChangeFaceByAvatarModel(const GRoleAvatarModel& model) {
  m_gender = model.gender;
  Log::i(TAG, "GetRspFace partIds:[{0}]", Join(model.faceList, ","));
  BeginDescribed(model.faceList, Parameters::Replace);
}

// Splits a description in two: the ids go through the ordinary change, and the rest waits in
// finish, since SetColor() needs the placed parts. The ids are read before the closure takes the
// entries.
void GFace::BeginDescribed(std::vector<GRoleSaveFace> entries, Parameters parameters) {
  Change change{.needRemoveUnImportantPart = true};
  for (const GRoleSaveFace& entry : entries) change.ids.push_back(entry.partId);
  change.finish = [this, entries = std::move(entries), parameters] {
    for (const GRoleSaveFace& entry : entries) ApplyEntry(entry, parameters);
    // Before the first UpdateFace() the sliders have no bones, so the values wait in m_faceData
    // until it merges them.
    if (m_isInit) m_faceBone->UpdateAllBoneData(m_faceData.bone);
  };
  Begin(std::move(change));
}

void GFace::ApplyEntry(const GRoleSaveFace& entry, Parameters parameters) {
  if (const auto config = GConfigManager::Instance().GetFaceAvatarPartConfig(entry.partId, false)) {
    for (const auto& [area, color] : entry.customized.colorAreas) SetColor(config->type, area, color);
  }
  if (entry.faceParams.empty()) return;
  if (const std::optional<FaceData> data = ReadFaceData(entry.faceParams)) {
    // Cleared only once the text has been read, so unreadable parameters leave the earlier values
    // alone. With Replace, the last entry that has readable parameters stands alone.
    if (parameters == Parameters::Replace) m_faceData = {};
    m_faceData.Union(*data);
  }
}

void GFace::UpdateFace(bool isHairChange) {
  if (isHairChange) m_faceBone->UpdateLinkageBones();
  // Everything below runs once, on the first call. On that call the linkage update above has no
  // configuration yet and finds no followers, so another one follows at the end.
  if (std::exchange(m_isInit, true)) return;

  Log::i(TAG, "UpdateFace {0} isHairChange {1}", m_faceData.bone.size(), isHairChange);
  m_faceBone->InitFaceBone(*m_faceConfig, m_headView->GetNode());
  for (const auto& skin : GetNode().FindComponents<SkinnedRenderer>()) {
    if (!skin->GetMesh() || skin->GetMesh()->Data().blendShapes.empty()) continue;
    m_bsList.emplace_back(skin->GetNode().GetOrAddComponent<RoleBlendShape>())->UpdateBlendShape(m_faceData.bs);
  }
  FaceData sliders = m_faceBone->GetFaceData();
  sliders.Union(m_faceData);
  m_faceBone->UpdateAllBoneData(std::move(sliders.bone));
  m_faceBone->UpdateLinkageBones();
}

void GFace::ShowMesh() {
  m_tempMeshList.Show();
  // Lets ChangeFaceInternal() show the parts of later changes itself.
  m_hasInited = true;
}

// Without a head the colour is dropped, not kept for later. Eye and eyebrow colours go to the
// head, because SetupFace() moves those meshes there.
void GFace::SetColor(FacePartType type, uint32_t area, const Color& color) {
  Log::i(TAG, "SetColor {0}:{1}:{2}", static_cast<int>(type), area, color);
  if (!m_headView) return;
  if (type == FacePartType::EyeShape || type == FacePartType::Pupil) return m_headView->SetEyeColor(area, color);
  if (type == FacePartType::Eyebrow) return m_headView->SetEyebrowColor(area, color);
  if (const auto part = m_avatar->GetFacePart(type)) part->SetColor(area, color);
}

Color GFace::GetColor(FacePartType type, uint32_t area) const {
  if (!m_headView) return Color::White();
  if (type == FacePartType::EyeShape || type == FacePartType::Pupil) return m_headView->GetEyeColor(area);
  if (type == FacePartType::Eyebrow) return m_headView->GetEyebrowColor(area);
  const auto part = m_avatar->GetFacePart(type);
  return part ? part->GetColor(area) : Color::White();
}

void GFace::SetSkinColor(const Color& color) {
  for (const auto& [type, part] : m_avatar->GetFacePartDic()) part->SetSkinColor(color);
}

// Reads the live sliders, not m_faceData, so drags since the last description are included.
std::string GFace::GetFaceData() const { return ToJson(m_faceBone->GetFaceData()); }

// The same name can occur on several meshes; the last one in m_bsList gives the value.
BlendShapeWeights GFace::GetFaceBsDatas() const {
  BlendShapeWeights weights;
  for (const auto& shapes : m_bsList) {
    if (!shapes) continue;
    for (const auto& [name, weight] : shapes->GetFaceBsDatas()) weights[name] = weight;
  }
  return weights;
}

std::vector<FaceBsData> GFace::GetScrollBsDatas() const {
  if (!m_faceConfig) return {};
  const BlendShapeWeights weights = GetFaceBsDatas();
  std::vector<FaceBsData> list;
  for (const BlendShape& shape : m_faceConfig->bs) list.push_back({shape.name, weights.value_or(shape.name).data});
  return list;
}

void GFace::UpdateBsData(const FaceBsData& weight, size_t index) {
  if (!m_faceConfig) return;
  const BlendShape& shape = m_faceConfig->bs.at(index);
  // The name has to match the shape at that place, so a weight meant for another shape is logged
  // and dropped.
  if (shape.name != weight.name) return Log::i(TAG, "bsName isn't equal. {0}:{1}", shape.name, weight.name);
  for (const auto& shapes : m_bsList) {
    if (!shapes) continue;
    shapes->UpdateSingleBlendShape(shape.name, weight.data);
    if (!shape.association.empty()) shapes->UpdateSingleBlendShape(shape.association, weight.data);
  }
}

}  // namespace Kivo
