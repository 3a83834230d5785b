/*
 * Sets up the outfit page's tabs from one shared setup and keeps exactly the tab at the current
 * index visible. InitOOTDVC stores the setup, lists the tabs, wires the bar and initialises the
 * tabs before any of them is shown. From then on a choice in the bar or a call of SetTabIndex
 * changes the index and refreshes the tabs. Avatar switches go to every tab and into the stored
 * setup.
 */
#include "scenes/mall/outfits/grole_ootd_view_controller.h"

#include "runtime/log/log.h"
#include "scenes/mall/outfits/grole_my_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_official_outfits_view_controller.h"
#include "scenes/mall/outfits/grole_private_view_contoller.h"

namespace Kivo {

void GRoleOOTDViewController::InitOOTDVC(Ref<GRole> male, Ref<GRole> female, Ref<GRole> role, Gender gender,
                                         RoleMallSceneType sceneType, Ref<GRoleMallFriendGo> friendGo,
                                         OutfitChanged changePartCallback, OutfitShared shareOOTDtCallback) {
  // The values go in by position, and male, female and role share one type, so a swapped pair
  // would still compile.
  m_setup = {std::move(male),
             std::move(female),
             std::move(role),
             gender,
             sceneType,
             std::move(friendGo),
             std::move(changePartCallback),
             std::move(shareOOTDtCallback)};
  isInit = true;
  MakeItems();
  SetupTopBar();
  // This comes before the tab is shown, so that a tab has its avatars and callbacks by the time
  // Refresh makes it visible.
  InitContainerVC();
  // The bar marks the tab and reports it, which shows it.
  if (m_topView) {
    m_topView->SetTabIndex(m_currentTabIndex);
  } else {
    RefreshContainerVC();
  }
}

// The place in this list is the tab's index in the bar. A missing tab stays in it as a null entry,
// so the others keep their numbers.
void GRoleOOTDViewController::MakeItems() { m_childItems = {m_myVC, m_officialVC, m_privateVC}; }

void GRoleOOTDViewController::SetupTopBar() {
  // With a default of 0, a SetTabIndex(2) made before the set-up opens tab 2 here; without that
  // call the page opens on 0.
  m_currentTabIndex = m_requestedTabIndex.value_or(m_defaultTabIndex);
  if (!m_topView) return;
  m_topView->InitOOTDTopBarView(Guarded(this, [this](int index) {
    m_currentTabIndex = index;
    RefreshContainerVC();
  }));
}

/// Wearing one of the user's outfits takes the official one off the list's selection before the mall hears of it.
void GRoleOOTDViewController::InitContainerVC() {
  if (m_myVC) {
    // A copy is changed, because the other two tabs are to get the mall's callback as it is.
    Setup mine = m_setup;
    mine.changePartCallback = Guarded(this, [this](bool success, Gender gender, int source) {
      ClearSelectedIndex();
      CallIfSet(m_setup.changePartCallback, success, gender, source);
    });
    m_myVC->InitVC(std::move(mine));
  }
  for (const Ref<GRoleOOTDBaseViewController>& tab :
       {Ref<GRoleOOTDBaseViewController>(m_officialVC), Ref<GRoleOOTDBaseViewController>(m_privateVC)}) {
    if (tab) tab->InitVC(m_setup);
  }
}

void GRoleOOTDViewController::RefreshContainerVC() {
  // An index without a tab, such as 3, matches no entry and so hides all the tabs.
  for (int index = 0; index < std::ssize(m_childItems); ++index) {
    if (m_childItems[index]) m_childItems[index]->Refresh(index == m_currentTabIndex);
  }
}

void GRoleOOTDViewController::SetTabIndex(int tabIndex) {
  Log::i(TAG, "SetTabIndex:{0}", tabIndex);
  m_currentTabIndex = tabIndex;
  // Before the set-up there are no tabs to show; the index waits for it.
  if (!isInit) {
    m_requestedTabIndex = tabIndex;
    return;
  }
  RefreshContainerVC();
  if (m_topView) m_topView->SetTabIndex(tabIndex);
}

void GRoleOOTDViewController::AutoSelectedCell(int64_t goodId) {
  Log::i(TAG, "AutoSelectedCell goodId:{0}", goodId);
  // Zero stands for no good to focus, and leaves the tabs as they are.
  if (goodId == 0) return;
  for (const Ref<GRoleOOTDBaseViewController>& tab : m_childItems) {
    if (tab) tab->AutoSelectedCell(goodId);
  }
}

void GRoleOOTDViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  m_setup.role = std::move(role);
  m_setup.gender = gender;
  for (const Ref<GRoleOOTDBaseViewController>& tab : m_childItems) {
    if (tab) tab->UpdateRole(m_setup.role, m_setup.gender);
  }
}

void GRoleOOTDViewController::ClearSelectedIndex() {
  if (m_officialVC) m_officialVC->ClearSelectedIndex();
}

void GRoleOOTDViewController::OnEnable() {
  if (isInit) RefreshContainerVC();
}

}  // namespace Kivo
