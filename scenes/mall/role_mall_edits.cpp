// What the pages and the frame's buttons change: the avatar, its history, its sex, the mode, and the save button.
#include "avatar/model/face/gface.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "scenes/mall/role_mall_scene.h"

namespace Kivo {
namespace {

constexpr float ENABLED = 1;
constexpr float DIMMED = 0.3f;

}  // namespace

void RoleMallScene::OnClothesChanged(bool success) {
  OnEdited(success);
  RefreshSaveButton();
}

/// A face part of a good that is not owned must not be saved either, so the face asks the same question.
void RoleMallScene::OnFaceChanged(bool success) {
  OnEdited(success);
  RefreshSaveButton();
}

void RoleMallScene::OnEdited(bool success) {
  Log::d(TAG, "change part success {0}", success);
  m_stepVC->SetNewModel(m_role->GetAvatarModel());
  m_OOTDVC->ClearSelectedIndex();
  UpdateDressSource(DressSource::DIY);
}

void RoleMallScene::OnOutfitChanged(bool /*success*/, Gender gender, int source) {
  m_sexView->SetSex(gender == Gender::Female ? GRoleSex::Female : GRoleSex::Male);
  RefreshSaveButton();
  UpdateDressSource(static_cast<DressSource>(source));
}

Routine RoleMallScene::ChangePartFinish() {
  co_await Until{[this] { return !m_role || m_role->isReady(); }};
  if (!m_role) co_return;
  if (m_role->animator) m_role->animator->ReStart();
  m_DIYVC->UpdateVC();
  m_faceVC->UpdateVC();
}

void RoleMallScene::ChangeAvatar(const GRoleAvatarModel& model) {
  if (!m_role) return;
  m_role->ChangeAvatarByAvatarModel(model);
  m_changePartRoutine.Stop();
  m_changePartRoutine = m_friendGo->StartRoutine(ChangePartFinish());
}

void RoleMallScene::OnSexViewClicked(GRoleSex sex) {
  if (!m_isUIReady) {
    // Until the avatars are there the toggle stays as it was.
    return m_sexView->InitSexView(m_sex, [this](GRoleSex chosen) { OnSexViewClicked(chosen); });
  }
  Log::d(TAG, "change sex {0}", m_sex);
  m_sex = sex;
  UpdateSexModel();
  RefreshSaveButton();
  ReportSexClick();
  m_originRoutine.Stop();
  m_originRoutine = m_friendGo->StartRoutine(TakeOriginOnceReady());
}

/// The history starts again at the avatar now shown, once it is all there: the other gender's avatar may still be
/// loading, and reset or undo would otherwise put a half-dressed avatar on.
Routine RoleMallScene::TakeOriginOnceReady() {
  if (m_role && !m_role->isReady()) {
    m_stepVC->m_stepView->UpdateStepView(false, false, false);
    co_await Until{[this] { return !m_role || m_role->isReady(); }};
  }
  if (!m_role) co_return;
  m_stepVC->SetOriginModel(m_role->GetAvatarModel());
  RefreshSaveButton();
  m_DIYVC->UpdateVC();
  m_faceVC->UpdateVC();
}

/// Before the interface is up, the mode tapped is the one that it opens on.
void RoleMallScene::OnModeViewClick(GRoleMallMode mode) {
  Log::d(TAG, "change mode {0}", m_mode);
  m_mode = mode;
  if (!m_isUIReady) return;
  ReportModeEvent("ev_kivo_clck");
  UpdateMode();
}

void RoleMallScene::OnPrevViewClick(int index) {
  Log::d(TAG, "onPrevViewClick");
  ChangeAvatar(m_stepVC->GetAvatarModel(index));
  RefreshSaveButton();
}

void RoleMallScene::OnNextViewClick(int index) {
  Log::d(TAG, "onNextViewClick");
  ChangeAvatar(m_stepVC->GetAvatarModel(index));
  RefreshSaveButton();
}

void RoleMallScene::RefreshButtonClick() {
  Log::d(TAG, "RefreshButtonClick");
  const std::vector<ActionSheetOptions> rows{{.content = "恢复上一次的形象"}, {.content = "重置形象"}};
  NativeUI::ShowActionSheet(rows, Guarded(this, [this](int32_t row) {
                              if (row == 0) {
                                const GRoleAvatarModel origin = m_stepVC->GetOriginModel();
                                ChangeAvatar(origin);
                                m_stepVC->SetNewModel(origin);
                                if (m_role) m_role->SetIsChanged(false);
                                SetSaveAlpha(DIMMED);
                              } else if (row == 1) {
                                RevertDefaultAvatar();
                              }
                            }));
}

void RoleMallScene::RevertDefaultAvatar() {
  if (!m_role) return;
  const Gender gender = m_role->GetGender();
  GRoleAvatarModel model{.gender = gender, .skinColor = GRole::s_defaultColor};
  for (const int id : GRole::s_defaultIdList.at(gender == Gender::Male ? Gender::Male : Gender::Female)) {
    model.dressList.push_back({.partId = id});
  }
  model.faceList = GFace::GetDefaultFaceList(gender);
  ChangeAvatar(model);
  m_stepVC->SetNewModel(model);
  m_role->SetIsChanged(true);
  SetSaveAlpha(ENABLED);
  RefreshSaveButton();
}

void RoleMallScene::RefreshSaveButton() { SetSaveAlpha(CanSaveAvatar() ? ENABLED : DIMMED); }

void RoleMallScene::SetSaveAlpha(float alpha) { m_save->SetColor(Color::White().WithAlpha(alpha)); }

bool RoleMallScene::CanSaveAvatar() const {
  if (!m_role) return false;
  for (const int id : m_role->GetAvatarIdList()) {
    const auto found = m_allMallGoodsDict.find(id);
    if (found == m_allMallGoodsDict.end()) {
      Log::d(TAG, "goodId:{0} not in bag", id);
      continue;
    }
    Log::d(TAG, "goodId:{0} balance:{1}", found->second->goodId, found->second->balance);
    if (found->second->balance == 0) return false;
  }
  return true;
}

void RoleMallScene::BackButtonClick() {
  const bool hasEdits = m_role && (m_role->GetIsChanged() || m_role->GetIsFaceChanged());
  if (IsRegisterSceneType() || !hasEdits || !CanSaveAvatar()) {
    Log::d(TAG, "OnBackButtonClick");
    return NativeUI::Back();
  }
  Log::d(TAG, "OnBackButtonClick. need save.");
  const std::vector<ActionSheetOptions> rows{{.content = "保存并返回"}, {.content = "放弃保存并返回", .isRed = true}};
  NativeUI::ShowActionSheet(rows, Guarded(this, [this](int32_t row) {
                              if (row == 0) {
                                StartSave(true);
                              } else if (row == 1) {
                                NativeUI::Back();
                              }
                            }));
}

void RoleMallScene::OnFrame() {
  if (!m_role || (m_cardVC && m_cardVC->IsOpen())) return;
  const auto touches = Input::Touches();
  if (touches.empty() || touches.front().phase != TouchPhase::Moved) return;
  const Touch& touch = touches.front();
  if (touch.position.y < m_sepLineRT->ScreenRect().Max().y) return;
  const float degrees = touch.delta.x * static_cast<float>(-roleRotateSpeed) * Time::Delta();
  Node& node = m_role->GetNode();
  node.SetLocalRotation(node.LocalRotation() * FromEuler({0, degrees, 0}));
}

void RoleMallScene::RoleRotateUpdate(float angle) {
  if (!m_role) return;
  m_sequence =
      Tween::Sequence(m_role->GetNode()).Then(Tween::Rotate(m_role->GetNode(), FromEuler({0, angle, 0}), 0.5f));
}

}  // namespace Kivo
