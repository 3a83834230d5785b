// The sign-up scene's avatars and steps.
#include "scenes/register/register.h"

#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "runtime/quality/global_quality_manager.h"
#include "runtime/scenes/scene_loader.h"

namespace Kivo {
namespace {

/// A shorter wait passes without the loading indicator.
constexpr float QUIET_LOADING_SECONDS = 2.5f;

}  // namespace

void Register::OnCreate() { GlobalQualityManager::GetInstance().SetFPS(60); }

void Register::OnStart() {
  // Without scene data both fields keep their defaults, HasProfileData stays false and
  // GotoRoleMallScene refuses to go on.
  if (const auto sceneData = SceneLoader::GetSceneData<RegisterSceneData>()) {
    m_birthday = sceneData->birthday;
    m_nickname = sceneData->nickname;
    Log::i(TAG, "m_sceneData, m_birthday:{0}, m_nickname:{1}", m_birthday, m_nickname);
  }
  m_maleModel = RegisterUtils::GetInitialAvatarModel(Gender::Male);
  m_femaleModel = RegisterUtils::GetInitialAvatarModel(Gender::Female);
  WireControls();
  Report("ev_kivo_pgin");
  Quality::Current().Settings().shadowResolution = 4096;

  m_male = CreateAvatar(Gender::Male, m_maleModel);
  m_female = CreateAvatar(Gender::Female, m_femaleModel);
  m_opening = AliveFactory::StartLastingRoutine(ShowAvatarOnceLoaded());
  Log::i(TAG, "Start, m_birthday:{0}, m_nickname:{1}", m_birthday, m_nickname);
}

void Register::OnPause(bool paused) { Log::d(TAG, "paused:{0}", paused); }

void Register::OnDestroy() {
  Log::d(TAG, "quit");
  // ShowAvatarOnceLoaded touches the avatars and the loading indicator each time it resumes, so it
  // must not outlive the scene.
  m_opening.Stop();
  m_save.Stop();
}

void Register::WireControls() {
  suitRegisterCommonButton->InitButtonView([this] { OpenQuickStep(); });
  // Both tabs start from the same gender and report to the same handler, which keeps them in step
  // from then on.
  for (const auto& tab : {registerFirstGenderTab, registerFourthGenderTab}) {
    tab->InitSexView(m_gender, [this](Gender gender) { OnGenderChosen(gender); });
  }
  register4BackButton->InitButtonView([this] { LeaveQuickStep(); });
  register1BackButton->InitButtonView(NativeUI::Back);
  udcRegisterCommonButton->InitButtonView([this] { GotoRoleMallScene(); });
  selectedSuitCommonButton->InitButtonView([this] { OnSelectSuitClicked(); });
}

Ref<GRole> Register::CreateAvatar(Gender gender, const RegisterSelectedModel& preset) {
  const Ref<GRole> role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
  role->SetGender(gender);
  role->SetClothEnabled(true);
  role->face->ChangeFace({}, false);
  role->changeAvatar(preset.dressIds, true);
  role->GetNode().SetParent(registerRoot);
  // Stays hidden until ShowAvatar, so that no half-loaded avatar is seen.
  role->SetVisible(false);
  return role;
}

Routine Register::ShowAvatarOnceLoaded() {
  // A wait that begins at second 10 brings up the indicator from 12.5 on, if an avatar is still
  // not ready then.
  const double quietUntil = Time::Now() + QUIET_LOADING_SECONDS;
  // Waits for both avatars, though only one will be shown, so that a later change of gender has
  // nothing left to load.
  while (!m_male->isReady() || !m_female->isReady()) {
    loadingUI->SetActive(Time::HasReached(quietUntil));
    co_await NextFrame{};
  }
  loadingUI->SetActive(false);
  ShowAvatar();
}

void Register::ShowAvatar() {
  Log::i(TAG, "ShowAvatar gender:{0}", m_gender);
  m_male->SetVisible(m_gender == Gender::Male);
  m_female->SetVisible(m_gender != Gender::Male);
}

void Register::OnGenderChosen(Gender gender) {
  if (gender == m_gender) return;
  // Set before the rest, because ShowAvatar and ShownRole read it.
  m_gender = gender;
  ShowAvatar();
  if (const auto picker = Picker()) picker->ChangeRole(ShownRole());
  // The tapped tab has already flipped itself, but the other has not. SetGender does not call the
  // handler, so this cannot loop back here.
  registerFirstGenderTab->SetGender(m_gender);
  registerFourthGenderTab->SetGender(m_gender);
  ReportClick("em_kivo_change_gender_btn");
}

void Register::OpenQuickStep() {
  ReportClick("em_kivo_quic_select_outfit");
  // LeaveQuickStep undoes this with false.
  NativeBridge::Call("LoginModule", "setHiddenNav", true);
  ShowStep(true);
  const auto picker = Picker();
  if (!picker) return;
  // Runs only once a preset is worn. Index and m_gender belong together here: a change of gender
  // sets m_gender and then has the picker pick anew for the new avatar, which drops the older
  // wait.
  picker->InitViewController(ShownRole(), FirstPreset().index, [this](int index) {
    m_lastSelectedIndex = index;
    m_lastDresses = Join(RegisterUtils::GetSelectedModels(m_gender).at(index).dressIds, ",");
  });
}

void Register::LeaveQuickStep() {
  // Comes first, so that a pick still on its way is not recorded as worn after the avatars have
  // their first outfits back.
  if (const auto picker = Picker()) picker->StopWaiting();
  ShowStep(false);
  // Both avatars are reset, not just the one in view, since the user may have switched gender and
  // dressed each of them.
  m_male->changeAvatar(m_maleModel.dressIds, true);
  m_female->changeAvatar(m_femaleModel.dressIds, true);
  NativeBridge::Call("LoginModule", "setHiddenNav", false);
}

void Register::ShowStep(bool fourth) {
  registerFourth->SetActive(fourth);
  registerFirst->SetActive(!fourth);
  // The nodes are set in any case, but showing the step that is already current reports no page
  // change.
  if (fourth == m_isStepFourth) return;
  // The flag changes between the two reports, so that the first is made while it still stands for
  // the step being left and the second when it stands for the new one.
  Report("ev_kivo_pgout");
  m_isStepFourth = fourth;
  Report("ev_kivo_pgin");
}

void Register::OnSelectSuitClicked() {
  Log::i(TAG, "OnSelectSuitClicked");
  SaveAvatarShotPic();
  ReportClick("em_kivo_clothe_btn", OutfitParameter());
}

void Register::GotoRoleMallScene() {
  // An empty nickname or a birthday below 1 stops the move before anything is reported or sent.
  if (!HasProfileData()) return Log::w(TAG, "GotoRoleMallScene but nickname or birthday is null");
  ReportClick("em_kivo_customize_avatar");
  Report("ev_kivo_pgout");
  // Carries the first-step outfits of both genders, not what was picked in the quick step.
  const std::string data =
      ToJson(RoleMallSceneData{.from = "3",
                               .mallType = static_cast<int32_t>(RoleMallSceneType::RegisterSceneType),
                               .gender = static_cast<int32_t>(m_gender),
                               .nickname = m_nickname,
                               .birthday = m_birthday,
                               .maleDresses = m_maleModel.dressIds,
                               .femaleDresses = m_femaleModel.dressIds});
  Log::w(TAG, "GotoRoleMallScene data:" + data);
  NativeBridge::Call("LoginModule", "gotoRoleMallScene", data);
}

// Looked up afresh on each call. The result may be null, so callers check it.
Ref<RegisterSelectedViewController> Register::Picker() const {
  return registerFourth->FindComponent<RegisterSelectedViewController>();
}

}  // namespace Kivo
