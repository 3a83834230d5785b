/*
 * Loads two avatars one after the other and lets the controls work on the one that m_role points
 * to. InitScene runs as a routine: it makes the user's own avatar, waits for it, takes the
 * starting sex from its gender, makes the counterpart, waits again, and only then connects the sex
 * toggle and the back button. From there UpdateSexModel alone moves m_role between m_male and
 * m_female. The play, part and level inputs are hooked up in OnStart and can fire while loading is
 * under way, so each handler copes with a null m_role. The mode view at the end shares no state
 * with the scene.
 */
#include "devtools/mall_test/role_mall_scene_test.h"

#include "avatar/assets/res_manager.h"
#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "runtime/util/parse_integer.h"
#include "scenes/mall/widgets/grole_mall_avatar_shot_util.h"

namespace Kivo {
namespace {

const char* SexName(GRoleSex sex) { return sex == GRoleSex::Female ? "Female" : "Male"; }

// A null avatar counts as ready, so that a wait on one ends instead of going on forever.
// PlayWhenReady therefore tests its Ref once more after the wait.
Until ReadyOf(Ref<GRole> role) {
  return Until{[role] { return !role || role->isReady(); }};
}

}  // namespace

void RoleMallSceneTest::OnCreate() {
  Log::d(TAG, "Scene Awake");
  const Ref<Node> runner = Node::Create("GRoleMallFriendGo", m_mallRoot);
  m_friendGo = runner->AddComponent<GRoleMallFriendGo>();
  runner->AddComponent<GRoleMallAvatarShotUtil>();
  // Stands in until InitScene knows the gender of the user's avatar.
  m_sex = GRoleSex::Male;
  StartRoutine(InitScene());
}

void RoleMallSceneTest::OnStart() {
  // The light's fixed shadow matrix has no counterpart here: this engine fits the shadow to what the camera sees.
  QualityLevel& quality = Quality::Current().Settings();
  quality.shadowDistance = 15;
  quality.shadowResolution = 4096;
  if (m_playButton) m_playButton->onClick.Add(this, [this] { OnClickPlayAnimator(); });
  if (m_changeAvatarPartButton) m_changeAvatarPartButton->onClick.Add(this, [this] { OnClickChangeAvatarPart(); });
  if (m_LODDropdown) m_LODDropdown->onValueChanged.Add(this, [this](int index) { OnLodValueChange(index); });
}

Routine RoleMallSceneTest::InitScene() {
  Log::d(TAG, "Init Scene begin");
  // Only requested: nothing below waits for the icons.
  for (const int icon : MALL_ICONS) ResManager::Instance().LoadMallIconAsync(icon);

  GRoleManager& manager = GRoleManager::Instance();
  // m_role is set before the avatar is ready, so a press or a drag can already reach it during the
  // wait.
  m_role = manager.CreateGRoleSelf(false, GRole::RoleType::Dov1);
  m_role->SetClothEnabled(true);
  m_role->ForceLod(0);
  m_role->GetNode().SetParent(m_mallRoot);
  m_role->GetNode().SetActive(true);
  co_await ReadyOf(m_role);

  Log::d(TAG, "current role load finish");
  // The counterpart goes by a local Ref, as m_role has to stay on the user's own avatar until the
  // sex is switched.
  Ref<GRole> other;
  if (m_role->GetGender() == Gender::Female) {
    m_female = m_role;
    m_sex = GRoleSex::Female;
    m_male = other = manager.CreateGRoleSelfByGender(Gender::Male, GRole::RoleType::Dov1);
  } else {
    m_male = m_role;
    m_sex = GRoleSex::Male;
    m_female = other = manager.CreateGRoleSelfByGender(Gender::Female, GRole::RoleType::Dov1);
  }
  other->ForceLod(0);
  other->SetClothEnabled(true);
  other->GetNode().SetParent(m_mallRoot);
  // Loads out of sight, so that one avatar at a time stands on the podium; UpdateSexModel
  // activates it when its sex is chosen.
  other->GetNode().SetActive(false);
  co_await ReadyOf(other);

  Log::d(TAG, "other role load finish");
  // Comes last because the toggle would otherwise offer a sex whose avatar has not loaded.
  InitViews();
  Log::d(TAG, "init finished");
}

void RoleMallSceneTest::InitViews() {
  if (m_sexView) {
    m_sexView->InitSexView(m_sex, Guarded(this, [this](GRoleSex sex) { OnSexChanged(sex); }));
    m_sexView->RefreshUI();
  }
  if (m_backView) m_backView->InitBackView(Guarded(this, [this](int) { BackButtonClick(); }));
  UpdateSexModel();
  Log::d(TAG, "init ui finished");
}

void RoleMallSceneTest::OnSexChanged(GRoleSex sex) {
  // Names the sex being left; UpdateSexModel logs the new one.
  Log::d(TAG, std::string("change sex ") + SexName(m_sex));
  m_sex = sex;
  UpdateSexModel();
}

// Points m_role at the avatar of m_sex and hides the other. Both go back to no rotation, so a turn
// made by dragging is lost at each switch.
void RoleMallSceneTest::UpdateSexModel() {
  const bool female = m_sex == GRoleSex::Female;
  m_role = female ? m_female : m_male;
  for (const Ref<GRole>& role : {m_male, m_female}) {
    if (!role) continue;
    role->GetNode().SetActive(role == m_role);
    role->GetNode().SetLocalRotation(Quat());
  }
  Log::d(TAG, std::string("UpdateSexModel ") + SexName(m_sex));
}

void RoleMallSceneTest::BackButtonClick() {
  Log::d(TAG, "OnBackButtonClick");
  NativeUI::Back();
}

Routine RoleMallSceneTest::ChangePartFinish() { co_await ReadyOf(m_role); }

void RoleMallSceneTest::ChangeAvatar(const GRoleAvatarModel& avatarModel) {
  if (!m_role) return;
  m_role->ChangeAvatarByAvatarModel(avatarModel);
  // The wait for an earlier change is dropped first, so at most one is under way. It runs on the
  // runner node's component made in OnCreate, not on this one.
  m_changePartFinish.Stop();
  m_changePartFinish = m_friendGo->StartRoutine(ChangePartFinish());
}

void RoleMallSceneTest::OnFrame() {
  const std::span<const Touch> touches = Input::Touches();
  if (!m_role || touches.empty()) return;
  const Touch& touch = touches.front();
  if (touch.phase != TouchPhase::Moved) return;
  // Lower down are the inputs.
  const float line = static_cast<float>(Screen::Current().Width()) * 766 / 750;
  // The line scales with the screen's width: at 1080 pixels it lies at 1080 * 766 / 750, about
  // 1103, and a touch at y 1000 turns nothing. The test is made anew each frame, so a drag stops
  // turning the avatar once it slips below.
  if (touch.position.y < line) return;
  // With the speed at 10, a move of 30 pixels to the right in a frame of 0.02 seconds gives 30 *
  // -10 * 0.02 = -6 degrees.
  const float degrees = touch.delta.x * static_cast<float>(-roleRotateSpeed) * Time::Delta();
  Node& node = m_role->GetNode();
  node.SetLocalRotation(node.LocalRotation() * AngleAxis(degrees, AXIS_Y));
}

void RoleMallSceneTest::OnClickPlayAnimator() {
  EngineLog::Info("Button Clicked. OnClickPlayAnimator.");
  // Made at the first press and kept for later ones. The two are set together, so testing one is
  // enough.
  if (!m_onPlayBegin) {
    m_onPlayBegin = [](bool) { EngineLog::Info("AvatarToolWin PlayAnimation start"); };
    m_onPlayEnd = [](bool) { EngineLog::Info("AvatarToolWin PlayAnimation end"); };
  }
  StartRoutine(PlayWhenReady());
}

Routine RoleMallSceneTest::PlayWhenReady() {
  // Holds on to the avatar shown at the press: a switch of sex during the wait does not move the
  // motion to the other one.
  const Ref<GRole> role = m_role;
  if (!role) co_return;
  co_await ReadyOf(role);
  // The id is what the field says once the avatar can play.
  const std::optional<int> id = m_animatorText ? ParseInteger<int>(m_animatorText->Text()) : std::nullopt;
  if (role && id) role->animator->PlayAnimation(*id, -1, 0, m_onPlayBegin, m_onPlayEnd);
}

// Unlike a motion, the part is handed over at once, without a wait for the avatar to be ready.
// Text that is no integer changes nothing.
void RoleMallSceneTest::OnClickChangeAvatarPart() {
  const std::string text = m_changeAvatarPartText ? m_changeAvatarPartText->Text() : "";
  EngineLog::Info("Button Clicked. OnClickChangeAvatarPart.");
  if (!m_role) return;
  if (const std::optional<int> id = ParseInteger<int>(text)) m_role->changeAvatar({*id}, false);
}

// Acts on the avatar shown alone; the other keeps the level it was last forced to, which is 0
// after loading.
void RoleMallSceneTest::OnLodValueChange(int index) {
  if (!m_role) return;
  m_role->ForceLod(index);
  m_role->RefreshLod(true);
  Log::i(TAG, "ChangeLod:{0}", index);
}

void RoleMallSceneTest::OnDestroy() {
  if (ResManager::HasInstance()) ResManager::Instance().CleanMallIconResource();
}

// Paints the plates for the starting mode without calling `onViewClick`, which hears of changes
// only.
void GRoleTestView::InitTestView(GRoleAvatarMode mode, std::function<void(GRoleAvatarMode)> onViewClick) {
  m_mode = mode;
  m_onViewClick = std::move(onViewClick);
  Refresh();
}

void GRoleTestView::ChangeMode() {
  Log::d(TAG, "ChangeMode");
  m_mode = m_mode == GRoleAvatarMode::Faxim ? GRoleAvatarMode::Dovrel : GRoleAvatarMode::Faxim;
  // Called with the new mode already stored but the plates still painted for the old one.
  CallIfSet(m_onViewClick, m_mode);
  Refresh();
}

void GRoleTestView::Refresh() {
  const bool faxim = m_mode == GRoleAvatarMode::Faxim;
  if (faximBgImage) faximBgImage->SetAlpha(faxim ? 0.9f : 0.5f);
  if (dovrelBgImage) dovrelBgImage->SetAlpha(faxim ? 0.5f : 0.9f);
}

}  // namespace Kivo
