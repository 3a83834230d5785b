/*
 * Steers the face page by one number, m_currentTabIndex: a tap in the icon bar sets it, and the
 * page and the camera are then both chosen from it. InitFaceVC only keeps what the mall hands
 * over; the tab pages receive it when UpdateGoodData brings the goods, so InitFaceVC has to come
 * first. Later changes of the avatar go straight to the pages through UpdateRole or UpdateVC.
 * RefreshCamera leaves at most one face camera active, and disabling the page turns them all off.
 */
#include "scenes/mall/face/grole_face_view_controller.h"

#include "avatar/assets/config_manager.h"
#include "runtime/log/log.h"

namespace Pellix {
namespace {

// The order is shared with m_childItems in OnCreate and with the numbers in ViewOfTab: moving a
// row here means changing both.
const GRoleFaceTopBarModel TABS[] = {
    {FaceTopPartType::Hair, "hair_default", "hair_select"},
    {FaceTopPartType::Shape, "shape_default", "shape_select"},
    {FaceTopPartType::Eye, "eye_default", "eye_select"},
    {FaceTopPartType::Eyebrow, "eyebrow_default", "eyebrow_select"},
    {FaceTopPartType::Nose, "nose_default", "nose_select"},
    {FaceTopPartType::Mouth, "mouth_default", "mouth_select"},
    {FaceTopPartType::Blush, "blush_default", "blush_select"},
    {FaceTopPartType::Sticker, "sticker_default", "sticker_select"},
};

enum class View { Head, Eye, Mouth };

/// By the tab's place in the bar: the eyebrow and nose frame the eyes, the mouth and blush the mouth.
View ViewOfTab(int index) {
  if (index == 3 || index == 4) return View::Eye;
  if (index == 5 || index == 6) return View::Mouth;
  // Places 0 to 2, the last tab and any index outside the bar.
  return View::Head;
}

}  // namespace

void GRoleFaceTopBarViewController::SetFaceTopBarModels(int defaultIndex,
                                                        std::vector<GRoleFaceTopBarModel> faceTopBarModels,
                                                        std::function<void(int index)> onTopBarClicked) {
  m_faceTopBarModels = faceTopBarModels;
  if (m_faceTopBarView)
    m_faceTopBarView->SetFaceTopBarModels(defaultIndex, m_iconAtlas, std::move(faceTopBarModels),
                                          std::move(onTopBarClicked));
}

void GRoleFaceTopBarViewController::SetTabIndex(int tabIndex) {
  if (m_faceTopBarView) m_faceTopBarView->SetTabIndex(tabIndex);
}

void GRoleFaceViewController::OnCreate() {
  m_faceTopBarModels.assign(std::begin(TABS), std::end(TABS));
  if (m_faceTopBarVC) {
    m_faceTopBarVC->SetFaceTopBarModels(m_currentTabIndex, m_faceTopBarModels, Guarded(this, [this](int index) {
                                          // Stored first, since the refresh reads it for both the
                                          // page and the camera.
                                          m_currentTabIndex = index;
                                          RefreshContainerVC();
                                        }));
  }
  // A page that is not set stays in the list as null, so that the places of those after it still
  // match the bar; the loops over this list check for it.
  m_childItems = {m_hairVC, m_shapeVC, m_eyeVC, m_eyebrowVC, m_noseVC, m_mouthVC, m_blushVC, m_stickerVC};
}

void GRoleFaceViewController::InitFaceVC(Ref<GRole> role, Gender gender, Ref<GRoleMallFriendGo> friendGo,
                                         FaceChanged changePartCallback, CameraAngle roleCameraCallback) {
  m_role = std::move(role);
  m_gender = gender;
  m_friendGo = std::move(friendGo);
  m_changePartCallback = std::move(changePartCallback);
  m_roleCameraCallback = std::move(roleCameraCallback);
  // Without a configuration the palettes are empty: no swatch, though the colour board still works.
  if (const auto config = GConfigManager::Instance().GetRoleConfig()) m_colors = config->mall.colors;
  isInit = true;
  // An enable that came before the avatar was known found no role and chose no camera, so the
  // choice is made again here.
  RefreshCamera(false);
}

void GRoleFaceViewController::UpdateGoodData(const Goods& goods) {
  m_allRoleGoods = goods;
  InitContainerVC();
  RefreshContainerVC();
}

void GRoleFaceViewController::InitContainerVC() {
  if (m_loadingMask) m_loadingMask->SetActive(false);
  // Hidden pages are set up as well, so a later tap needs no more than a Refresh.
  for (const auto& tab : m_childItems) {
    if (tab)
      tab->SetRoleConfig(m_role, m_gender, m_allRoleGoods, m_colors, m_friendGo, m_changePartCallback,
                         m_roleCameraCallback);
  }
}

void GRoleFaceViewController::RefreshContainerVC() {
  for (int k = 0; k < std::ssize(m_childItems); ++k) {
    if (m_childItems[k]) m_childItems[k]->Refresh(k == m_currentTabIndex);
  }
  RefreshCamera(false);
}

void GRoleFaceViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  m_role = std::move(role);
  m_gender = gender;
  // Cuts instead of blending, as each sex has its own set of cameras.
  RefreshCamera(true);
  for (const auto& tab : m_childItems) {
    if (tab) tab->UpdateRole(m_role, m_gender);
  }
}

// Passes the avatar already held to the shown page alone.
void GRoleFaceViewController::UpdateVC() {
  if (!GetNode().IsActive()) return;
  if (m_currentTabIndex >= 0 && m_currentTabIndex < std::ssize(m_childItems) && m_childItems[m_currentTabIndex])
    m_childItems[m_currentTabIndex]->UpdateRole(m_role, m_gender);
}

void GRoleFaceViewController::OnSaveAvatarFinish() {
  for (const auto& tab : m_childItems) {
    if (tab) tab->OnSaveAvatarFinish();
  }
}

std::vector<Ref<VirtualCamera>> GRoleFaceViewController::Cameras() const {
  return {m_headVCam, m_eyeVCam, m_mouthVCam, m_headMVCam, m_eyeMVCam, m_mouthMVCam};
}

void GRoleFaceViewController::RefreshCamera(bool changeGender) {
  const std::vector<Ref<VirtualCamera>> cameras = Cameras();
  // All or nothing: with one camera unset, none is touched and the view stays as it was.
  if (!GetNode().IsActive() || !m_role || !m_brain || std::ranges::any_of(cameras, [](auto& c) { return !c; })) return;
  m_brain->blendSeconds = changeGender ? 0 : BLEND_SECONDS;
  // All go off before one goes on, which lets LiveCamera take the first active one. Tab 5 with a
  // male avatar, for example, gives View::Mouth and so m_mouthMVCam.
  for (const auto& camera : cameras) camera->GetNode().SetActive(false);
  const bool female = m_role->GetGender() == Gender::Female;
  const View view = ViewOfTab(m_currentTabIndex);
  const Ref<VirtualCamera>& chosen = view == View::Eye     ? (female ? m_eyeVCam : m_eyeMVCam)
                                     : view == View::Mouth ? (female ? m_mouthVCam : m_mouthMVCam)
                                                           : (female ? m_headVCam : m_headMVCam);
  chosen->GetNode().SetActive(true);
}

void GRoleFaceViewController::OnDisable() {
  const std::vector<Ref<VirtualCamera>> cameras = Cameras();
  if (!m_brain || std::ranges::any_of(cameras, [](auto& c) { return !c; })) return;
  // A change of sex may have left this at 0, which would turn the way back to the mall's own view
  // into a cut.
  m_brain->blendSeconds = BLEND_SECONDS;
  for (const auto& camera : cameras) camera->GetNode().SetActive(false);
}

Ref<VirtualCamera> GRoleFaceViewController::LiveCamera() const {
  for (const auto& camera : Cameras()) {
    if (camera && camera->GetNode().IsActive()) return camera;
  }
  return nullptr;
}

}  // namespace Pellix
