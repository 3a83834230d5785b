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
  // An outfit that replaced the wait of a sex switch is the look that the history starts at.
  if (std::exchange(m_originPending, false)) TakeOrigin();
  MarkWornEverywhere();
  RefreshSaveButton();
  UpdateDressSource(static_cast<DressSource>(source));
}

// Undo, redo and both resets put on a whole look, which replaces what is loading and what waits; the pages mark it
// once it has come, and the outfit page forgets which outfit it wore.
void RoleMallScene::ChangeAvatar(const GRoleAvatarModel& model, std::function<void()> settled) {
  if (!m_role) return;
  m_friendGo->Edit({.role = m_role,
                    .apply = [role = m_role, model] { role->ChangeAvatarByAvatarModel(model); },
                    .settled = Guarded(this,
                                       [this, settled] {
                                         if (m_role && m_role->animator) m_role->animator->ReStart();
                                         MarkWornEverywhere();
                                         m_OOTDVC->ClearSelectedIndex();
                                         CallIfSet(settled);
                                       }),
                    .replaces = true});
}

void RoleMallScene::MarkWornEverywhere() {
  m_DIYVC->UpdateVC();
  m_faceVC->UpdateVC();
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
  // The other gender's avatar may still be loading its saved look: the history starts again at it once it is all
  // there, and the edits that come meanwhile wait for it. Reset or undo would otherwise put a half-dressed avatar on.
  m_originPending = false;
  if (!m_role) return;
  if (!GRoleMallFriendGo::IsWhole(*m_role)) m_stepVC->m_stepView->UpdateStepView(false, false, false);
  m_friendGo->Edit({.role = m_role,
                    .settled = Guarded(this, [this] { TakeOrigin(); }),
                    .dropped = Guarded(this, [this] { m_originPending = true; }),
                    .replaces = true});
}

void RoleMallScene::TakeOrigin() {
  if (!m_role) return;
  m_stepVC->SetOriginModel(m_role->GetAvatarModel());
  RefreshSaveButton();
  MarkWornEverywhere();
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
  ChangeAvatar(m_stepVC->GetAvatarModel(index), [this] { RefreshSaveButton(); });
  RefreshSaveButton();
}

void RoleMallScene::OnNextViewClick(int index) {
  Log::d(TAG, "onNextViewClick");
  ChangeAvatar(m_stepVC->GetAvatarModel(index), [this] { RefreshSaveButton(); });
  RefreshSaveButton();
}

void RoleMallScene::RefreshButtonClick() {
  Log::d(TAG, "RefreshButtonClick");
  const std::vector<ActionSheetOptions> rows{{.content = "恢复上一次的形象"}, {.content = "重置形象"}};
  NativeUI::ShowActionSheet(rows, Guarded(this, [this](int32_t row) {
                              if (row == 0) {
                                RestoreOrigin();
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
  m_role->SetIsChanged(true);
  ChangeAvatar(model, [this] {
    if (m_role) m_stepVC->SetNewModel(m_role->GetAvatarModel());
    RefreshSaveButton();
  });
  SetSaveAlpha(ENABLED);
  RefreshSaveButton();
}

/// "恢复上一次的形象": the look of the last start or sex switch, a step of its own, with nothing left to save.
void RoleMallScene::RestoreOrigin() {
  if (!m_role) return;
  m_role->SetIsChanged(false);
  ChangeAvatar(m_stepVC->GetOriginModel(), [this] {
    if (!m_role) return;
    m_stepVC->SetNewModel(m_role->GetAvatarModel());
    m_role->SetIsChanged(false);
    SetSaveAlpha(DIMMED);
  });
  SetSaveAlpha(DIMMED);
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
                              if (row == 0 && isSaving) {
                                // The save under way goes back once it has succeeded.
                                m_backAfterSave = true;
                              } else if (row == 0) {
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
