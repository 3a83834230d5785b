// The scene "Register", in which a new user makes an avatar. On its first step they choose a gender, and then either
// go on to the quick step, where they pick a ready-made outfit and confirm it, or have the host open the mall. Both
// avatars are dressed from the start, so a change of gender only shows the other one.
#pragma once

#include <optional>
#include <string>

#include "avatar/model/grole.h"
#include "engine/core/fields.h"
#include "kit/snapshot/shot_role.h"
#include "runtime/modules/role_mall_scene_data.h"
#include "scenes/register/picker/register_selected_view_controller.h"
#include "scenes/register/register_controls.h"

namespace Kivo {

class Register : public Component {
public:
  static constexpr char TAG[] = "Register";

  /// What the host opens the scene with.
  struct RegisterSceneData {
    std::string nickname;
    /// Missing when below 1.
    int64_t birthday = 0;

    VELMOR_FIELDS(nickname, birthday)
  };

  Ref<Node> loadingUI;
  Ref<Node> savingUI;
  /// The parent of the avatars.
  Ref<Node> registerRoot;
  /// The first step and the quick step, which is the fourth of the host's sign-up. That one may hold a picker.
  Ref<Node> registerFirst;
  Ref<Node> registerFourth;
  Ref<RegisterGenderTab> registerFirstGenderTab;
  Ref<RegisterGenderTab> registerFourthGenderTab;
  /// On the first step: go to the quick step, go to the mall, and leave.
  Ref<RegisterCommonButton> suitRegisterCommonButton;
  Ref<RegisterCommonButton> udcRegisterCommonButton;
  Ref<RegisterCommonButton> register1BackButton;
  /// On the quick step: confirm, and go back.
  Ref<RegisterCommonButton> selectedSuitCommonButton;
  Ref<RegisterCommonButton> register4BackButton;

protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

private:
  using Outcome = std::function<void(bool success)>;

  // register.cpp
  void WireControls();
  Ref<GRole> CreateAvatar(Gender gender, const RegisterSelectedModel& preset);
  Routine ShowAvatarOnceLoaded();
  void ShowAvatar();
  void OnGenderChosen(Gender gender);
  void OpenQuickStep();
  void LeaveQuickStep();
  void ShowStep(bool fourth);
  void OnSelectSuitClicked();
  void GotoRoleMallScene();

  bool HasProfileData() const { return !m_nickname.empty() && m_birthday > 0; }
  const Ref<GRole>& ShownRole() const { return m_gender == Gender::Male ? m_male : m_female; }
  const RegisterSelectedModel& FirstPreset() const { return m_gender == Gender::Male ? m_maleModel : m_femaleModel; }
  Ref<RegisterSelectedViewController> Picker() const;

  // register_reports.cpp
  void Report(std::string event) const;
  void ReportClick(std::string elementId, std::optional<std::string> elementParameter = {}) const;
  std::string PageId() const;
  std::string PageParameter() const;
  std::string OutfitParameter() const;

  // register_save.cpp
  void SaveAvatarShotPic();
  Routine SaveOnceShotRoleIsLoaded();
  Routine LoadShotRole();
  void SaveAvatar(const Outcome& callback);
  void SaveAvatarPng(std::function<void(const std::string& path)> saveAvatarComplete);
  void StoreAvatar(const std::string& photoUrl, const Outcome& callback);
  void OnAvatarSaved(bool success);
  void UpdateUserProfile();
  void SetSaving(bool saving);

  std::string m_nickname;
  int64_t m_birthday = 0;
  Gender m_gender = Gender::Female;
  bool m_isStepFourth = false;

  Ref<GRole> m_male;
  Ref<GRole> m_female;
  RoutineHandle m_opening;
  /// What each gender wears on the first step.
  RegisterSelectedModel m_maleModel;
  RegisterSelectedModel m_femaleModel;

  /// The preset that was put on last in the quick step, for the reports.
  int m_lastSelectedIndex = 0;
  std::optional<std::string> m_lastDresses;

  /// A double of the avatar as it was chosen when the last save began.
  ShotRole m_shotRole;
  RoutineHandle m_save;
  bool m_isSaving = false;
};

}  // namespace Kivo
