// The outfit card's pictures. The double that was saved, or that wears a shared outfit, poses out of sight for each of
// the card's five pages in turn; later the user may ask for another pose of one page. The first two pages show the
// avatar with a white outline, which one render pass draws for as long as the mall holds it.
//
// A new pose waits for the five first ones, and goes to the page it was asked for. A share does nothing while a save
// runs, and a new one ends the one before. Closing the card, or the mall, ends every picture and lets the pass go.
#include "avatar/assets/display_poses.h"
#include "engine/render/graphics.h"
#include "kit/outline/outline_feature.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "runtime/log/log.h"
#include "scenes/mall/role_mall_scene.h"

namespace Kivo {
namespace {

const Vec3 SHARE_SPOT{1000, 1000.1f, 1000};
const Vec3 CARD_SPOT{1000, 1000, 1000};
/// Three times the 280 x 510 of the page's picture.
const std::vector<int> CARD_PICTURE{840, 1530};
constexpr int PAGES = 5;
/// The pages that show the avatar outlined.
constexpr int OUTLINED_PAGES = 2;

/// Destroyed, or hidden with its scene, it neither moves nor shows in a picture.
bool IsPresent(const Ref<GRole>& role) { return role && role->IsLive(); }

/// A random pose of the card's gender, photographed once the avatar holds it. None when the avatar has gone, or the
/// picture could not be taken.
Task<std::shared_ptr<Texture>> TakeCardPose(Ref<GRole> role, Gender gender, int page) {
  if (!IsPresent(role) || !role->animator) co_return nullptr;
  const auto isOver = std::make_shared<bool>(false);
  role->animator->PlayFillAnimation(RoleUtils::GetOOTDAnimationId(gender), 0, nullptr,
                                    [isOver](bool) { *isOver = true; });
  co_await Until{[=] { return *isOver || !IsPresent(role); }};
  if (!IsPresent(role)) co_return nullptr;
  const std::string layer = page < OUTLINED_PAGES ? ROLE_OUTLINE_LAYER : ROLE_LAYER;
  auto texture = GRoleShotManager::Instance().ShotToTexture(role->GetNode(), CARD_PICTURE, true, ShotCameras::DEFAULT,
                                                            layer, 0, false);
  Log::d(RoleMallScene::TAG, "ShowPose save texture {0}", page);
  if (!texture) Log::w(RoleMallScene::TAG, "the pose of the card's page {0} gave no picture", page);
  co_return texture;
}

}  // namespace

void RoleMallScene::ShowRoleCard() {
  const Ref<GRole> shot = m_shotRole.Role();
  m_cardModel = shot ? shot->GetAvatarModel() : m_role->GetAvatarModel();
  m_cardVC->GetNode().SetActive(true);
  m_cardVC->InitCardVC(
      m_selfInfo ? m_selfInfo->uid : "", m_selfInfo ? m_selfInfo->nickName : "", m_ootdId, m_ootdUrl, m_cardModel,
      [this](int page) { OnCardPoseAsked(page); }, [this](bool) { CloseRoleCard(); });
}

/// After a save: the pages are taken from the very double that was saved.
void RoleMallScene::ShowSavedCard() {
  StopCardPictures();
  ShowRoleCard();
  m_cardGender = m_role->GetGender();
  AddOutlineFeature();
  m_poseRoutine = StartRoutine(ShowPose());
}

void RoleMallScene::CloseRoleCard() {
  m_cardVC->GetNode().SetActive(false);
  StopCardPictures();
  m_shotRole.Destroy();
  m_shotLight->SetActive(false);
}

void RoleMallScene::StopCardPictures() {
  m_poseRoutine.Stop();
  m_updatePoseCoro.Stop();
  RemoveOutlineFeature();
}

Routine RoleMallScene::ShowPose() {
  Log::d(TAG, "ShowPose start {0}", m_cardGender);
  const Ref<GRole> role = m_shotRole.Role();
  for (int page = 0; page < PAGES && IsPresent(role); ++page) {
    const std::shared_ptr<Texture> texture = co_await TakeCardPose(role, m_cardGender, page);
    if (texture) m_cardVC->UpdateTexture(texture, page);
  }
  m_shotLight->SetActive(false);
  ApplyLookSettings();
  RemoveOutlineFeature();
}

void RoleMallScene::OnCardPoseAsked(int page) {
  if (m_updatePoseCoro.IsRunning()) {
    m_updatePoseCoro.Stop();
    if (!m_poseRoutine.IsRunning()) RemoveOutlineFeature();  // The first poses keep theirs.
  }
  m_updatePoseCoro = StartRoutine(UpdateAvatarPosePic(page));
}

Routine RoleMallScene::UpdateAvatarPosePic(int page) {
  Log::d(TAG, "UpdateAvatarPosePic start");
  co_await Until{[this] { return !m_poseRoutine.IsRunning(); }};
  if (page < OUTLINED_PAGES) AddOutlineFeature();
  // The stage avatar may have put on something else under the card since.
  if (m_lastModel) {
    m_shotRole.Make(*m_lastModel, CARD_SPOT, m_mallRoot);
  } else {
    m_shotRole.Make(m_cardModel, CARD_SPOT, m_mallRoot);
  }
  co_await m_shotRole.Settled();
  co_await NextFrame{};
  if (!m_shotRole.IsUsable()) {
    Log::e(TAG, "the avatar of the card's new pose cannot be had");
  } else {
    Log::d(TAG, "UpdateAvatarPosePic avatar create finished");
    const std::shared_ptr<Texture> texture = co_await TakeCardPose(m_shotRole.Role(), m_cardGender, page);
    if (texture) m_cardVC->UpdateTexture(texture, page);
    ApplyLookSettings();
  }
  if (page < OUTLINED_PAGES) RemoveOutlineFeature();
}

void RoleMallScene::OnOutfitShared(const GRoleOOTDModel& outfit) {
  if (isSaving) return Log::i(TAG, "the outfit {0} is not shared while the avatar is saved", outfit.ootdId);
  m_shareRoutine.Stop();
  m_shareRoutine = StartRoutine(ShareAvatarShotPic(outfit));
}

Routine RoleMallScene::ShareAvatarShotPic(GRoleOOTDModel model) {
  Log::d(TAG, "SaveAvatarShotPic start");
  StopCardPictures();
  m_lastModel = model;
  m_shotRole.Make(model, SHARE_SPOT, m_mallRoot);
  const Ref<GRole> role = m_shotRole.Role();
  co_await m_shotRole.Settled();
  co_await NextFrame{};
  if (m_shotRole.Role() != role || !m_shotRole.IsUsable()) {
    co_return Log::e(TAG, "the avatar of the shared outfit {0} cannot be had", model.ootdId);
  }
  Log::d(TAG, "SaveAvatarShotPic avatar create finished");
  m_ootdId = model.ootdId;
  m_ootdUrl = model.ootdUrl;
  ShowRoleCard();
  m_cardGender = model.gender;
  m_poseRoutine = StartRoutine(ShowPose());
}

void RoleMallScene::AddOutlineFeature() {
  if (rendererFeatrue) return;  // Every camera draws a pass that is held, so one is enough.
  Log::d(TAG, "AddOutlineFeature");
  rendererFeatrue = std::make_shared<OutlineFeature>();
  rendererFeatrue->name = "OutlineFeature";
  rendererFeatrue->OutlineSettings =
      std::make_shared<OutlineStyle>(Color::White(), 6, Layers::Mask(ROLE_OUTLINE_LAYER), RenderStage::BeforeOpaque);
  Graphics::AddFeature(rendererFeatrue);
}

void RoleMallScene::RemoveOutlineFeature() {
  const auto feature = std::exchange(rendererFeatrue, nullptr);
  if (!feature) return;
  Log::d(TAG, "RemoveOutlineFeature");
  Graphics::RemoveFeature(feature);
}

}  // namespace Kivo
