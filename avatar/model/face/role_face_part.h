// A face part, or the head that the others are put on. Some parts are meshes (eyes, brows); the rest only carry
// something for the head to wear: a material, a texture or slider values.
#pragma once

#include <array>
#include <optional>

#include "avatar/model/role_part.h"
#include "engine/assets/text_asset.h"

namespace Kivo {

class RoleFacePart : public RolePart {
public:
  /// The labels that authoring tools show. A type at or beyond their number is not supported.
  static constexpr std::array FacePartString{"默认, 0", "眉毛, 1", "眼型(含睫毛)，2", "瞳孔，3", "眼妆，4", "脸妆，5",
                                             "脸贴，6", "脸型，7", "鼻子, 8",         "嘴型, 9", "头, 10"};

  /// Set when the part is placed.
  int partId = 0;
  /// Of a pupil.
  std::shared_ptr<Material> material;
  /// Of make-up or a sticker.
  std::shared_ptr<Texture> texture;
  /// Of a face, nose or mouth shape: a FaceData as JSON.
  std::shared_ptr<TextAsset> jsonAsset;
  VELMOR_FIELDS(material, texture, jsonAsset, nameList, boneList, skinDrivenList)

  void SetSkinColor(const Color& color) { SetColorOnAll(m_skinMatList, TintProperty(1), color); }
  Color GetSkinColor() const { return ColorOfFirst(m_skinMatList, TintProperty(1)); }

  // The rest is for the head.

  /// Takes in the eye and brow meshes that have been moved under it. They keep the pupil, the eye colour and the
  /// make-up of those they replace.
  void RefreshFaceMatList(const Color& skinColor);

  void SetEyeColor(uint32_t area, const Color& color) { SetColorOnAll(m_eyeMatList, TintProperty(area), color); }
  Color GetEyeColor(uint32_t area) const { return ColorOfFirst(m_eyeMatList, TintProperty(area)); }
  void SetEyebrowColor(uint32_t area, const Color& color) {
    SetColorOnAll(m_eyebrowMatList, TintProperty(area), color);
  }
  Color GetEyebrowColor(uint32_t area) const { return ColorOfFirst(m_eyebrowMatList, TintProperty(area)); }

  /// Each setter ignores null.
  void SetEyeMat(const std::shared_ptr<Material>& pupil);
  void RevertEyeMat();
  void SetFaceMakeup(const std::shared_ptr<Texture>& map);
  void RevertFaceMakeup();
  void SetFaceStickers(const std::shared_ptr<Texture>& map);
  void RevertFaceStickers();

protected:
  void RefreshMatList() override;

private:
  void SetFaceMap(PropertyId property, const std::shared_ptr<Texture>& map);

  MaterialList m_eyeMatList;
  MaterialList m_eyebrowMatList;
  MaterialList m_faceMatList;
  std::optional<Material> m_eyeMat;  // The eyes' look from before the first pupil.
};

}  // namespace Kivo
