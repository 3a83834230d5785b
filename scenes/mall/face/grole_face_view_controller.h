// The face page of the mall: a bar of eight icon tabs (hair, shape, eye, eyebrow, nose, mouth, blush, sticker) over
// their pages, one shown at a time, while the view frames the head, the eyes or the mouth of the avatar's sex. The
// mall hands it the avatar, the goods and its callbacks through the face-panel interface. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/virtual_camera.h"
#include "scenes/mall/face/grole_face_base_part_view_controller.h"
#include "scenes/mall/mall_panels.h"
#include "scenes/mall/tab_records.h"
#include "scenes/mall/views/grole_diy_top_bar_view.h"

namespace Pellix {

class GRoleFaceTopBarViewController : public Component {
public:
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
  Ref<GRoleFaceTopBarView> m_faceTopBarView;

  void SetFaceTopBarModels(int defaultIndex, std::vector<GRoleFaceTopBarModel> faceTopBarModels,
                           std::function<void(int index)> onTopBarClicked);
  /// The bar reports the index back.
  void SetTabIndex(int tabIndex);

private:
  std::vector<GRoleFaceTopBarModel> m_faceTopBarModels;
};

class GRoleFaceViewController : public MallFacePanel {
public:
  static constexpr char TAG[] = "GRoleFaceViewController";
  /// Of a cut or a blend between the face's views.
  static constexpr float BLEND_SECONDS = 1;

  Ref<GRoleFaceTopBarViewController> m_faceTopBarVC;
  Ref<GRoleHairPartViewController> m_hairVC;
  Ref<GRoleShapePartViewController> m_shapeVC;
  Ref<GRoleEyePartViewController> m_eyeVC;
  Ref<GRoleEyebrowPartViewController> m_eyebrowVC;
  Ref<GRoleNosePartViewController> m_noseVC;
  Ref<GRoleMouthPartViewController> m_mouthVC;
  Ref<GRoleBlushPartViewController> m_blushVC;
  Ref<GRoleStickerPartViewController> m_stickerVC;
  Ref<GRoleTemplatePartViewController> m_templateVC;
  /// Female, then male.
  Ref<VirtualCamera> m_headVCam, m_eyeVCam, m_mouthVCam;
  Ref<VirtualCamera> m_headMVCam, m_eyeMVCam, m_mouthMVCam;
  Ref<CameraDirector> m_brain;
  Ref<Node> m_loadingMask;
  /// The panels that the tabs share.
  Ref<GRoleColorPanelViewController> m_colorPanel;
  Ref<GRoleShapePanelViewController> m_shapePanel;

  bool IsInit() const override { return isInit; }
  void InitFaceVC(Ref<GRole> role, Gender gender, Ref<GRoleMallFriendGo> friendGo, FaceChanged changePartCallback,
                  CameraAngle roleCameraCallback) override;
  void UpdateGoodData(const Goods& goods) override;
  void UpdateRole(Ref<GRole> role, Gender gender) override;
  void UpdateVC() override;
  void OnSaveAvatarFinish() override;

  int CurrentTabIndex() const { return m_currentTabIndex; }
  /// The eight, in the bar's order.
  const std::vector<Ref<GRoleBasePartViewController>>& Tabs() const { return m_childItems; }
  /// The face view live now; none while the mall's own view is.
  Ref<VirtualCamera> LiveCamera() const;

protected:
  void OnCreate() override;
  void OnEnable() override { RefreshCamera(false); }
  void OnDisable() override;

private:
  void InitContainerVC();
  void RefreshContainerVC();
  void RefreshCamera(bool changeGender);
  std::vector<Ref<VirtualCamera>> Cameras() const;

  std::vector<GRoleFaceTopBarModel> m_faceTopBarModels;
  std::vector<Ref<GRoleBasePartViewController>> m_childItems;
  bool isInit = false;
  Ref<GRole> m_role;
  Gender m_gender{};
  Ref<GRoleMallFriendGo> m_friendGo;
  FaceChanged m_changePartCallback;
  CameraAngle m_roleCameraCallback;
  MallConfigColors m_colors;
  Goods m_allRoleGoods;
  int m_currentTabIndex = 1;
};

}  // namespace Pellix
