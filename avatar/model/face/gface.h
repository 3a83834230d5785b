// The face of one avatar. It loads the head, which brings the skeleton, fills the rig's face slots, and keeps the
// face's colours and slider values. The head, an eye shape and eyebrows are always worn.
//
// A change runs on the avatar's runner and cancels the one before it. Nothing of it is placed until all of it has
// loaded, and nothing is seen until the avatar's first dressing ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "avatar/model/face/grole_face_bone.h"
#include "avatar/model/face/role_blend_shape.h"
#include "avatar/model/grole_lod_com.h"
#include "avatar/model/part_list.h"
#include "avatar/model/part_loading.h"
#include "avatar/model/role_avatar.h"
#include "avatar/records/avatar_model.h"

namespace naxel::kivo::useravatar {
class Avatar;
}

namespace Kivo {

class GFace : public Component {
public:
  static constexpr char TAG[] = "GFace";
  static constexpr int s_maleHead = 408;
  static constexpr int s_femaleHead = 408;

  /// The head, the eye shape and the eyebrows, each with the colour of its first area.
  static std::vector<GRoleSaveFace> GetDefaultFaceList(Gender gender);

  void InitFirst(RoleAvatar& avatar, std::string groleUin, GRoleFriendGo& friendGo, GRoleLodCom& lodCom);
  void SetGender(Gender gender) { m_gender = gender; }
  int GetHeadId() const { return m_gender == Gender::Female ? s_femaleHead : s_maleHead; }
  Ref<RoleFacePart> GetHeadView() const { return m_headView; }

  /// The face is whole, and no change is under way.
  bool IsReady() const { return m_isReady; }
  /// The last change ended because something could not be loaded.
  bool HasFailed() const { return m_hasFailed; }
  /// A change of face parts is under way.
  bool IsChanging() const { return m_changeReq.IsRunning(); }

  /// With `needRemoveUnImportantPart`, whatever is not always worn and not asked for goes, and the sliders go to 0.
  void ChangeFace(std::vector<int> ids, bool needRemoveUnImportantPart);
  void ChangeFaceByAvatarData(const naxel::kivo::useravatar::Avatar& avatar);
  void ChangeFaceByAvatarModel(const GRoleAvatarModel& model);
  /// An outfit has no face of its own: this leaves the plain one.
  void ChangeFaceByOOTDModel() { ChangeFace({}, true); }
  /// A type that is always worn goes back to its default.
  void DelFacePartByType(FacePartType type);
  void StopAllChangeReq();

  /// The eye shape and the pupil share the eye colour. A type that is not worn reads as white.
  void SetColor(FacePartType type, uint32_t area, const Color& color);
  Color GetColor(FacePartType type, uint32_t area) const;
  void SetSkinColor(const Color& color);
  Color GetSkinColor() const { return m_headView ? m_headView->GetSkinColor() : Color::White(); }

  /// The sliders. They move nothing until the avatar's first dressing ends.
  GRoleFaceBone& FaceBone() const { return *m_faceBone; }
  /// The slider values as JSON, for saving.
  std::string GetFaceData() const;

  BlendShapeWeights GetFaceBsDatas() const;
  /// One for each blend shape of the face configuration, in its order.
  std::vector<FaceBsData> GetScrollBsDatas() const;
  /// `index` is the shape's place in that list. Its associated shape gets the same weight.
  void UpdateBsData(const FaceBsData& weight, size_t index);

  // For the avatar's dressing.
  void UpdateFace(bool isHairChange);
  void ShowMesh();

private:
  struct Change {
    std::vector<int> ids;
    bool needRemoveUnImportantPart = false;
    /// Gives the placed parts their colours and slider values, before anyone learns that the face is ready.
    std::function<void()> finish;
  };

  enum class Parameters { Merge, Replace };

  void Begin(Change change);
  void BeginDescribed(std::vector<GRoleSaveFace> entries, Parameters parameters);
  Routine ChangeFaceInternal(Change change);
  Task<bool> InitFace();
  bool IsSupported(int id) const;
  PartRules<FacePartType> Rules() const;
  void Place(RoleFacePart& part, FacePartType type);
  void PutOnHead(const RoleFacePart& part, FacePartType type);
  void TakeOffHead(FacePartType type);
  void SetupFace();
  bool MoveMeshesUnderHead(RoleFacePart& part, std::vector<Ref<Node>>& moved);
  void ApplyEntry(const GRoleSaveFace& entry, Parameters parameters);

  Ref<RoleAvatar> m_avatar;
  Ref<GRoleFriendGo> m_friendGo;
  Ref<GRoleLodCom> m_lodCom;
  Ref<GRoleFaceBone> m_faceBone;
  Ref<RoleFacePart> m_headView;
  std::string m_groleUin;
  Gender m_gender = Gender::Female;
  std::shared_ptr<const FaceConfig> m_faceConfig;
  FaceData m_faceData;  // What the last description asked for; the live slider values are m_faceBone's.
  std::vector<Ref<RoleBlendShape>> m_bsList;
  std::vector<Ref<Node>> m_eyeObjs;
  std::vector<Ref<Node>> m_eyebrowObjs;
  HiddenRenderers m_tempMeshList;
  RoutineHandle m_changeReq;
  bool m_isReady = false;
  bool m_hasFailed = false;
  bool m_isInit = false;     // The sliders have found their bones.
  bool m_hasInited = false;  // The face has been shown.
};

}  // namespace Kivo
