// The common base of the outfit page's three tabs: what each needs of the mall (its two avatars, the one shown, how it
// was entered, its runner of routines and its callbacks), and the one way in which a tab puts an outfit on an avatar.
//
// A wear dresses the avatar and then, on the mall's runner so that hiding the tab does not stop it, waits until the
// avatar is ready; then the tapped cell's spinner goes, the mall hears of the change, and the avatar shows the outfit
// off. A dressing that fails only clears the spinner. A second wear of the same tab stops the first. Main thread only.
#pragma once

#include <functional>

#include "avatar/model/grole.h"
#include "runtime/modules/role_mall_scene_data.h"
#include "scenes/mall/grole_mall_friend_go.h"
#include "scenes/mall/mall_panels.h"
#include "scenes/mall/mall_types.h"

namespace Kivo {

class GRoleOOTDBaseViewController : public Component {
public:
  using OutfitChanged = MallOutfitPanel::OutfitChanged;
  using OutfitShared = MallOutfitPanel::OutfitShared;
  using Setup = MallOutfitPanel::Setup;

  /// The wear's motions, by the avatar's gender.
  static constexpr int FEMALE_WEAR_ANIMATION = 100054;
  static constexpr int MALE_WEAR_ANIMATION = 200051;

  virtual void UpdateRole(Ref<GRole> role, Gender gender);
  /// Keeps each value of the setup in its own field.
  virtual void InitVC(Setup setup);
  /// Shows or hides the tab.
  virtual void Refresh(bool isShow);
  /// Only the official outfits act on it.
  virtual void AutoSelectedCell(int64_t /*goodId*/) {}
  virtual void SetSceneType(RoleMallSceneType type) { m_sceneType = type; }

  bool IsWearing() const { return m_changePartRoutine.IsRunning(); }
  /// The tab's log tag.
  virtual const char* Tag() const { return "GRoleOOTDBaseViewController"; }

protected:
  /// The routine uses the tab, so it cannot outlive it.
  void OnDestroy() override { m_changePartRoutine.Stop(); }

  /// Where the wear's avatar comes from while the routine waits: the one dressed, or whichever the mall shows.
  enum class Watch { Dressed, Shown };

  /// Puts the outfit on `role`, and waits on the mall's runner for it to be worn; an outfit without dresses changes
  /// nothing. `clearLoading` takes the tapped cell's spinner off.
  void Wear(const Ref<GRole>& role, const GRoleOOTDModel& outfit, DressSource source, Watch watch,
            std::function<void()> clearLoading);

  Ref<GRole> m_male;
  Ref<GRole> m_female;
  Ref<GRole> m_role;
  Gender m_gender = Gender::Male;
  RoleMallSceneType m_sceneType = RoleMallSceneType::DefaultSceneType;
  OutfitChanged m_changePartCallback;
  OutfitShared m_shareOOTDtCallback;
  Ref<GRoleMallFriendGo> m_friendGo;
  RoutineHandle m_changePartRoutine;
  int m_lastPartAnimationId = 0;
  bool m_isCurrentPlaying = false;

private:
  Routine ChangePartFinish(Ref<GRole> dressed, DressSource source, Watch watch, std::function<void()> clearLoading);
};

}  // namespace Kivo
