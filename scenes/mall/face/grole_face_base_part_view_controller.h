// The tabs of the face page that put face parts on the avatar: eye, eyebrow, nose, face shape, mouth, blush and
// sticker. One base does what they all do, driven by a row for each tab: which goods its sub tabs list, which group of
// sliders its shape panel shows, what its colour panel recolours, whether taking a part off also puts the sliders back,
// and whether a new part rebinds the avatar's motions. A tap changes the face and marks the face, not the outfit, as
// edited; once the face is whole again, the mall hears of it. A face that fails to load clears the loading mark and
// tells the mall nothing. Main thread only.
#pragma once

#include <vector>

#include "avatar/records/face_config.h"
#include "scenes/mall/clothes/grole_base_part_view_controller.h"
#include "scenes/mall/colour/grole_color_panel.h"
#include "scenes/mall/face/grole_shape_panel.h"

namespace Pellix {

/// What a face tab's colour panel recolours.
enum class FaceColourTarget { None, Eye, Eyebrow, Skin };

struct FaceTabRow {
  const char* tag;
  /// The goods tab type of each sub tab.
  std::vector<int> tabTypes;
  /// The group of sliders of the shape panel; none without one.
  std::vector<FaceBoneSubTabData> FaceBoneTabData::* bones = nullptr;
  /// Taking a part off sets every slider of the face back to 0.
  bool deselectResetsBones = false;
  /// A change on this sub tab rebinds the avatar's motions; -1 for none.
  int rebindingSubTab = -1;
  FaceColourTarget colour = FaceColourTarget::None;
};

class GRoleFaceBasePartViewController : public GRoleBasePartViewController {
public:
  static constexpr char TAG[] = "GRoleFaceBasePartViewController";

  Ref<Button> m_colorSelectedBtn;
  Ref<GRoleColorPanelViewController> m_colorPanel;
  Ref<Button> m_shapeSelectedBtn;
  Ref<GRoleShapePanelViewController> m_shapePanel;

  /// An open colour panel closes first, giving back to the avatar that it was opened on the colours of the opening.
  void UpdateRole(Ref<GRole> role, Gender gender) override;
  void StartShowBaseUI() override;
  /// After a save: the panels close without a word.
  void OnSaveAvatarFinish() override;

  void ShowColorPanel();
  void ShowShapePanel();
  /// The current colours of what the colour panel recolours, one for each area.
  Colors GetPartColors() const;
  /// The slider groups of the tab's bone list, from the face's own values. Nothing, after a log line, when the face
  /// lacks one of the sliders.
  std::optional<GRoleShapeSettingTabModel> ConstructShapeVcModel() const;

  const FaceTabRow& Row() const { return m_row; }

  /// The face part types share the selection map with the body slots of the base.
  static AvatarPartType Key(FacePartType type) { return static_cast<AvatarPartType>(type); }
  static FacePartType FaceTypeOf(AvatarPartType key) { return static_cast<FacePartType>(key); }

protected:
  explicit GRoleFaceBasePartViewController(FaceTabRow row);

  void OnStart() override;
  void OnDisable() override;

  void MarkEdited() override;
  bool IsListable(const RoleGood& good) const override;
  bool CanShowGoods(const RoleGood& good) override;
  bool RoleHasCurrenPart(const std::vector<int>& parts) override;
  AvatarPartType GetPartType(const std::vector<int>& parts) override;
  void ChangePart(AvatarPartType partType) override;
  void RevertDefaultPart(AvatarPartType partType) override;

  void OnChangeSettled() override;

  /// The colour areas of what the colour panel recolours.
  int GetFaceColorArea() const;

  FaceTabRow m_row;
  int m_subTabIndex = 0;
};

/// The eye tab's sub tabs: eye shape 0, pupil 1, make-up 2. The shape button shows on the first, the colour button on
/// the second.
class GRoleEyePartViewController : public GRoleFaceBasePartViewController {
public:
  static constexpr char TAG[] = "GRoleEyePartViewController";

  Ref<GRoleFaceEyeTopBarCell> m_eyeTopCell;
  Ref<GRoleFaceEyeTopBarCell> m_pupilTopCell;
  Ref<GRoleFaceEyeTopBarCell> m_eyeMakeUpTopCell;

  GRoleEyePartViewController();
  void SetRoleConfig(Ref<GRole> role, Gender gender, Goods allGoods, MallConfigColors allColors,
                     Ref<GRoleMallFriendGo> friendGo, ChangeCallback changePartCallback,
                     CameraCallback roleCameraCallback) override;
  void SelectSubTab(int index);

private:
  void RefreshUI();

  OrderedMap<int, RetainedRequest<SpriteAtlas>> m_loadIconReqDic;
};

class GRoleEyebrowPartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleEyebrowPartViewController();
};
class GRoleMouthPartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleMouthPartViewController();
};
class GRoleBlushPartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleBlushPartViewController();
};
class GRoleNosePartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleNosePartViewController();
};
class GRoleShapePartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleShapePartViewController();
};
class GRoleStickerPartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleStickerPartViewController();
};
/// Kept by the face page, and in no bar.
class GRoleTemplatePartViewController : public GRoleFaceBasePartViewController {
public:
  GRoleTemplatePartViewController();
};

/// Hair is a body part: the clothes tabs' base, with a colour panel for the hair's first area.
class GRoleHairPartViewController : public GRoleBasePartViewController {
public:
  static constexpr char TAG[] = "GRoleHairPartViewController";

  Ref<Button> m_colorSelectedBtn;
  Ref<GRoleColorPanelViewController> m_colorPanel;

  GRoleHairPartViewController() : GRoleBasePartViewController(3) {}
  void UpdateRole(Ref<GRole> role, Gender gender) override;
  void OnSaveAvatarFinish() override;
  void ShowColorPanel();
  Colors GetPartColors() const;

protected:
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace Pellix
