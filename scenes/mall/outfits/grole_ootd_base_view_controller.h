// The common base of the outfit page's three tabs: what each needs of the mall (its two avatars, the one shown, how it
// was entered, its runner of routines and its callbacks), and the one way in which a tab puts an outfit on an avatar.
//
// A wear is an edit of the mall's runner (grole_mall_friend_go.h), a whole look that replaces what loads and waits, so
// that hiding the tab does not stop it; once the avatar is whole again, the tapped cell's spinner goes, the mall hears
// of the change, and the avatar shows the outfit off. A dressing that fails, and a wear that a later whole look
// replaces, only clear the spinner. Main thread only.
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

  bool IsWearing() const { return m_isWearing; }
  /// The tab's log tag.
  virtual const char* Tag() const { return "GRoleOOTDBaseViewController"; }

protected:
  /// Puts the outfit on `role`, and waits on the mall's runner for it to be worn; an outfit without dresses changes
  /// nothing. `clearLoading` takes the tapped cell's spinner off.
  void Wear(const Ref<GRole>& role, const GRoleOOTDModel& outfit, DressSource source,
            std::function<void()> clearLoading);

  Ref<GRole> m_male;
  Ref<GRole> m_female;
  Ref<GRole> m_role;
  Gender m_gender = Gender::Male;
  RoleMallSceneType m_sceneType = RoleMallSceneType::DefaultSceneType;
  OutfitChanged m_changePartCallback;
  OutfitShared m_shareOOTDtCallback;
  Ref<GRoleMallFriendGo> m_friendGo;
  int m_lastPartAnimationId = 0;
  bool m_isCurrentPlaying = false;

private:
  /// Once the wear's avatar is whole.
  void OnWorn(const Ref<GRole>& role, DressSource source);

  bool m_isWearing = false;
};

}  // namespace Kivo
