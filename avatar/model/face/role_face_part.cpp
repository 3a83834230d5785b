/*
 * Sorts a part's materials into eyes, eyebrows and face by name, and puts pupils, makeup and
 * stickers on them. RefreshMatList() builds the lists that the setters work on, so it has to run
 * before them. RefreshFaceMatList() builds them again after meshes have moved in, and carries the
 * old look over to the new materials.
 */
#include "avatar/model/face/role_face_part.h"

#include <algorithm>

namespace Kivo {
namespace {

constexpr std::string_view EYE_MATERIAL = "_Eye_";
constexpr std::string_view EYEBROW_MATERIAL = "_Eyebrow_";
constexpr std::string_view FACE_MATERIAL = "_Face_";
constexpr std::string_view MakeupMap = "_MakeupMap";
constexpr std::string_view StickerMap = "_StickerMap";

/// Gives the materials that are new in a role the look of the first that had it before.
void InheritLook(const MaterialList& now, const MaterialList& before) {
  if (before.empty()) return;
  for (const auto& material : now) {
    // A material that was in the list already is left as it is, with whatever was set on it.
    if (std::ranges::count(before, material) == 0) TakeLook(*material, *before.front());
  }
}

}  // namespace

void RoleFacePart::RefreshMatList() {
  RolePart::RefreshMatList();
  m_eyeMatList = MaterialsNamed(EYE_MATERIAL);
  m_eyebrowMatList = MaterialsNamed(EYEBROW_MATERIAL);
  m_faceMatList = MaterialsNamed(FACE_MATERIAL);
}

void RoleFacePart::RefreshFaceMatList(const Color& skinColor) {
  // Copied before RefreshMatList() replaces the lists, so that InheritLook() can tell new
  // materials from old.
  const MaterialList oldEyes = m_eyeMatList;
  const MaterialList oldFaces = m_faceMatList;
  m_skinMeshList = GetNode().FindComponents<SkinnedRenderer>(Inactive::Include);
  RefreshMatList();
  InheritLook(m_eyeMatList, oldEyes);
  InheritLook(m_faceMatList, oldFaces);
  SetColorOnAll(m_faceMatList, TintProperty(1), skinColor);
}

void RoleFacePart::SetEyeMat(const std::shared_ptr<Material>& pupil) {
  if (!pupil || m_eyeMatList.empty()) return;
  // Saved at the first pupil only, so a second pupil does not replace the original look with that
  // of the first.
  if (!m_eyeMat) m_eyeMat.emplace(*m_eyeMatList.front());
  for (const auto& eye : m_eyeMatList) TakeLook(*eye, *pupil);
}

void RoleFacePart::RevertEyeMat() {
  if (!m_eyeMat) return;
  for (const auto& eye : m_eyeMatList) TakeLook(*eye, *m_eyeMat);
}

void RoleFacePart::SetFaceMakeup(const std::shared_ptr<Texture>& map) {
  if (map) SetFaceMap(MakeupMap, map);
}

void RoleFacePart::SetFaceStickers(const std::shared_ptr<Texture>& map) {
  if (map) SetFaceMap(StickerMap, map);
}

// Clearing goes straight to SetFaceMap(), as the setters ignore a null map.
void RoleFacePart::RevertFaceMakeup() { SetFaceMap(MakeupMap, nullptr); }
void RoleFacePart::RevertFaceStickers() { SetFaceMap(StickerMap, nullptr); }

void RoleFacePart::SetFaceMap(PropertyId property, const std::shared_ptr<Texture>& map) {
  for (const auto& face : m_faceMatList) face->SetTexture(property, map);
}

}  // namespace Kivo
