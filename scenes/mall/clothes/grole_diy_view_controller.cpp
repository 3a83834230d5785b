/*
 * Joins the tab bar and the part tabs by position: the bar's callback and SetTabIndex both write
 * m_currentTabIndex, and RefreshContainerVC then refreshes the tab at that position as the shown
 * one. Data comes in two steps. InitDIYVC only stores the avatar, the callback and the
 * configuration, and UpdateGoodData later hands them to the tabs together with the goods, so
 * InitDIYVC has to come first. After that UpdateRole, UpdateVC and OnSaveAvatarFinish pass later
 * changes on to the tabs.
 */
#include "scenes/mall/clothes/grole_diy_view_controller.h"

#include "avatar/assets/config_manager.h"
#include "engine/core/scene.h"
#include "kit/environment/camera_shadow_distance.h"

namespace Kivo {

void GRoleDIYTopBarViewController::SetDIYTopBarModels(int defaultIndex,
                                                      std::vector<GRoleDIYTopBarModel> diyTopBarModels,
                                                      std::function<void(int index)> onTopBarClicked) {
  // Copied before the parameter is moved into the view below; the other order would keep an empty
  // list.
  m_diyTopBarModels = diyTopBarModels;
  if (m_diyTopBarView) {
    m_diyTopBarView->SetDIYTopBarModels(defaultIndex, m_iconAtlas, std::move(diyTopBarModels),
                                        std::move(onTopBarClicked));
  }
}

void GRoleDIYTopBarViewController::SetTabIndex(int tabIndex) {
  if (m_diyTopBarView) m_diyTopBarView->SetTabIndex(tabIndex);
}

void GRoleDIYViewController::OnCreate() { EnsureSetUp(); }

void GRoleDIYViewController::EnsureSetUp() {
  if (m_setUp) return;
  // Set before the work, so that a call coming back in during setup returns at once. If the bar
  // reports an index while m_childItems is still empty, the index is kept and no tab is refreshed.
  m_setUp = true;
  SetupTopBar();
  m_childItems = MakeTopItems();
}

// Asked once for the bar and once for the tab list, both during setup, so the two agree; a later
// change of IsReuse alters neither.
bool GRoleDIYViewController::HasTestTab() const { return GConfigManager::Instance().IsReuse != 0 && m_testVC; }

void GRoleDIYViewController::SetupTopBar() {
  m_currentTabIndex = m_defaultTabIndex;
  m_roleDIYTopBarModels = MakeTopBarModel();
  if (!m_roleDIYTopBarVC) return;
  // Does not call the bar again, so a bar that answers SetTabIndex with a report causes a second
  // refresh of the tabs and no loop.
  m_roleDIYTopBarVC->SetDIYTopBarModels(m_currentTabIndex, m_roleDIYTopBarModels, Guarded(this, [this](int index) {
                                          m_currentTabIndex = index;
                                          RefreshContainerVC();
                                        }));
}

// The order must match MakeTopItems, as only the position links an entry to its tab: index 2 is
// Sock here and m_sockVC there.
std::vector<GRoleDIYTopBarModel> GRoleDIYViewController::MakeTopBarModel() const {
  using enum ChangePartType;
  std::vector<GRoleDIYTopBarModel> models = {
      {Top, "top_default", "top_select"},
      {Bottom, "bottom_default", "bottom_select"},
      {Sock, "sock_default", "sock_select"},
      {Shoes, "shoes_default", "shoes_select"},
      {Accessories, "accessories_default", "accessories_select"},
  };
  if (HasTestTab()) models.push_back({Test, "top_default", "top_select"});
  return models;
}

std::vector<Ref<GRoleBasePartViewController>> GRoleDIYViewController::MakeTopItems() const {
  // A tab that is not set stays in the list as an empty entry, so that those after it keep their
  // positions; the loops over m_childItems therefore test each one.
  std::vector<Ref<GRoleBasePartViewController>> items = {m_topVC, m_bottomVC, m_sockVC, m_shoesVC, m_accessoriesVC};
  if (HasTestTab()) items.push_back(m_testVC);
  return items;
}

void GRoleDIYViewController::InitDIYVC(Ref<GRole> role, Gender gender, RoleMallSceneType sceneType,
                                       Ref<GRoleMallFriendGo> friendGo,
                                       GRoleBasePartViewController::ChangeCallback changePartCallback) {
  EnsureSetUp();
  m_role = std::move(role);
  m_gender = gender;
  m_mallSceneType = sceneType;
  m_friendGo = std::move(friendGo);
  m_changePartCallback = std::move(changePartCallback);
  m_roleConfig = GConfigManager::Instance().GetRoleConfig();
  isInit = true;
  RefreshCamera();
}

void GRoleDIYViewController::UpdateGoodData(Goods goods) {
  EnsureSetUp();
  m_allRoleGoods = std::move(goods);
  // The tabs get their data before one of them is refreshed as shown.
  InitContainerVC();
  RefreshContainerVC();
}

void GRoleDIYViewController::InitContainerVC() {
  if (m_loadingMask) m_loadingMask->SetActive(false);
  // Without a role configuration the tabs get default colours.
  const MallConfigColors colors = m_roleConfig ? m_roleConfig->mall.colors : MallConfigColors{};
  for (const Ref<GRoleBasePartViewController>& tab : m_childItems) {
    if (tab) tab->SetRoleConfig(m_role, m_gender, m_allRoleGoods, colors, m_friendGo, m_changePartCallback, {});
  }
}

void GRoleDIYViewController::RefreshContainerVC() {
  for (int index = 0; const Ref<GRoleBasePartViewController>& tab : m_childItems) {
    if (tab) tab->Refresh(index == m_currentTabIndex);
    // Counted for an empty entry too: with no m_bottomVC, the sock tab is still index 2.
    ++index;
  }
  RefreshCamera();
}

void GRoleDIYViewController::RefreshCamera() {
  if (const Ref<CameraShadowDistance> shadow = Scenes::FindComponent<CameraShadowDistance>()) {
    // Assigned, not added up, so that repeated refreshes leave the same distance.
    shadow->OffsetDistance = SHADOW_OFFSET;
  }
}

void GRoleDIYViewController::SetTabIndex(int tabIndex) {
  EnsureSetUp();
  // The index is not checked here: one outside the list matches no tab, so each is refreshed as
  // not shown, and UpdateVC returns early.
  m_currentTabIndex = tabIndex;
  RefreshContainerVC();
  if (m_roleDIYTopBarVC) m_roleDIYTopBarVC->SetTabIndex(tabIndex);
}

void GRoleDIYViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  EnsureSetUp();
  m_role = std::move(role);
  m_gender = gender;
  // Hidden tabs are told as well, unlike in UpdateVC, so that none keeps the former avatar.
  for (const Ref<GRoleBasePartViewController>& tab : m_childItems) {
    if (tab) tab->UpdateRole(m_role, m_gender);
  }
}

void GRoleDIYViewController::UpdateVC() {
  EnsureSetUp();
  if (!GetNode().IsActive()) return;
  if (m_currentTabIndex < 0 || m_currentTabIndex >= std::ssize(m_childItems)) return;
  if (const Ref<GRoleBasePartViewController>& tab = m_childItems[m_currentTabIndex]) tab->UpdateRole(m_role, m_gender);
}

void GRoleDIYViewController::OnSaveAvatarFinish() {
  EnsureSetUp();
  for (const Ref<GRoleBasePartViewController>& tab : m_childItems) {
    if (tab) tab->OnSaveAvatarFinish();
  }
}

}  // namespace Kivo
