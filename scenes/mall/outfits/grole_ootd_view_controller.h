// The mall's outfit page: a bar of three tabs over the user's outfits (0), the official ones (1) and the lookup of a
// shared one (2). It shows one tab at a time, and hands the mall's avatar switches and focus requests to the tabs.
// The mall sets it up the first time it shows the page. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "scenes/mall/mall_panels.h"
#include "scenes/mall/views/grole_text_tabs.h"

namespace Kivo {

class GRoleOOTDBaseViewController;
class GRoleMyOutfitsViewController;
class GRoleOfficialOutfitsViewController;
class GRolePrivateViewContoller;

class GRoleOOTDViewController final : public MallOutfitPanel {
public:
  static constexpr char TAG[] = "GRoleOOTDViewController";

  Ref<Pellix::GRoleOOTDTopBarView> m_topView;
  Ref<GRoleMyOutfitsViewController> m_myVC;
  Ref<GRoleOfficialOutfitsViewController> m_officialVC;
  Ref<GRolePrivateViewContoller> m_privateVC;
  int m_defaultTabIndex = 0;

  bool IsInit() const override { return isInit; }
  void InitOOTDVC(Ref<GRole> male, Ref<GRole> female, Ref<GRole> role, Gender gender, RoleMallSceneType sceneType,
                  Ref<GRoleMallFriendGo> friendGo, OutfitChanged changePartCallback,
                  OutfitShared shareOOTDtCallback) override;
  void SetTabIndex(int tabIndex) override;
  int GetTabIndex() const override { return m_currentTabIndex; }
  void AutoSelectedCell(int64_t goodId) override;
  void UpdateRole(Ref<GRole> role, Gender gender) override;
  void ClearSelectedIndex() override;

protected:
  void OnEnable() override;

private:
  void MakeItems();
  void SetupTopBar();
  void InitContainerVC();
  void RefreshContainerVC();

  std::vector<Ref<GRoleOOTDBaseViewController>> m_childItems;
  bool isInit = false;
  /// The copies handed to the tabs; the role and gender follow UpdateRole.
  Setup m_setup;
  int m_currentTabIndex = 0;
  /// Asked for before the set-up, which then shows it in place of the default.
  std::optional<int> m_requestedTabIndex;
};

}  // namespace Kivo
