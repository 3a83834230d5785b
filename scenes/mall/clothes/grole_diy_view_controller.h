// The clothes page of the mall: a tab bar and one part tab per entry, of which one is shown at a time. It hands every
// tab the avatar, the user's goods and the mall's change callback, and passes on the mall's notices. The bar and the
// tabs are set up at the first call or activation, whichever comes first, so the mall may choose a tab of a page that
// it has not shown yet.
#pragma once

#include <vector>

#include "runtime/modules/role_mall_scene_data.h"
#include "scenes/mall/clothes/grole_base_part_view_controller.h"
#include "scenes/mall/tab_records.h"
#include "scenes/mall/views/grole_diy_top_bar_view.h"

namespace Kivo {

class GRoleDIYTopBarViewController : public Component {
public:
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
  Ref<GRoleDIYTopBarView> m_diyTopBarView;

  void SetDIYTopBarModels(int defaultIndex, std::vector<GRoleDIYTopBarModel> diyTopBarModels,
                          std::function<void(int index)> onTopBarClicked);
  /// The bar reports the index back.
  void SetTabIndex(int tabIndex);

private:
  std::vector<GRoleDIYTopBarModel> m_diyTopBarModels;
};

class GRoleDIYViewController : public Component {
public:
  /// Added to the shadow distance while the page is shown.
  static constexpr float SHADOW_OFFSET = 4.61f;

  Ref<GRoleDIYTopBarViewController> m_roleDIYTopBarVC;
  Ref<GRoleBasePartViewController> m_topVC;
  Ref<GRoleBasePartViewController> m_bottomVC;
  Ref<GRoleBasePartViewController> m_sockVC;
  Ref<GRoleBasePartViewController> m_shoesVC;
  Ref<GRoleBasePartViewController> m_accessoriesVC;
  /// Shown only while the built-in configuration is in use; may be none.
  Ref<GRoleBasePartViewController> m_testVC;
  /// Shown until the goods are known.
  Ref<Node> m_loadingMask;
  /// The tab shown first.
  int m_defaultTabIndex = 2;

  /// Set by InitDIYVC: the mall initialises the page only while it is false.
  bool isInit = false;

  void InitDIYVC(Ref<GRole> role, Gender gender, RoleMallSceneType sceneType, Ref<GRoleMallFriendGo> friendGo,
                 GRoleBasePartViewController::ChangeCallback changePartCallback);
  /// The user's goods, once known and whenever they are loaded again.
  void UpdateGoodData(Goods goods);
  void SetTabIndex(int tabIndex);
  int GetTabIndex() {
    EnsureSetUp();
    return m_currentTabIndex;
  }
  /// After a sex switch.
  void UpdateRole(Ref<GRole> role, Gender gender);
  /// After a change of the whole avatar (undo, redo, reset, an outfit): the shown tab's marks follow it.
  void UpdateVC();
  void OnSaveAvatarFinish();

  const std::vector<Ref<GRoleBasePartViewController>>& Tabs() {
    EnsureSetUp();
    return m_childItems;
  }

protected:
  void OnCreate() override;

private:
  /// The bar's entries and the list of tabs, once.
  void EnsureSetUp();
  void SetupTopBar();
  std::vector<GRoleDIYTopBarModel> MakeTopBarModel() const;
  std::vector<Ref<GRoleBasePartViewController>> MakeTopItems() const;
  void InitContainerVC();
  void RefreshContainerVC();
  void RefreshCamera();
  bool HasTestTab() const;

  std::vector<GRoleDIYTopBarModel> m_roleDIYTopBarModels;
  std::vector<Ref<GRoleBasePartViewController>> m_childItems;
  Ref<GRoleMallFriendGo> m_friendGo;
  std::shared_ptr<const GRoleConfig> m_roleConfig;
  Goods m_allRoleGoods;
  Ref<GRole> m_role;
  Gender m_gender{};
  RoleMallSceneType m_mallSceneType{};
  GRoleBasePartViewController::ChangeCallback m_changePartCallback;
  int m_currentTabIndex = 0;
  bool m_setUp = false;
};

}  // namespace Kivo
