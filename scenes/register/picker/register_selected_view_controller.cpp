/*
 * Runs the outfit picker: it waits for the icons, fills the row and dots, and dresses the avatar
 * in each preset picked. A pick starts a routine that waits until the avatar is ready and then
 * reports the position. While that routine runs, the selected cell shows as loading.
 */
#include "scenes/register/picker/register_selected_view_controller.h"

#include "avatar/assets/res_manager.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"

namespace Kivo {
namespace {

constexpr int OUTFIT_ICONS = 2;

}  // namespace

void RegisterSelectedViewController::InitViewController(Ref<GRole> role, int selectedIndex,
                                                        std::function<void(int index)> changePartCallBack) {
  m_role = std::move(role);
  m_selectedIndex = selectedIndex;
  m_changePartCallBack = std::move(changePartCallBack);
  m_atlas = ResManager::Instance().LoadMallIconAsync(OUTFIT_ICONS);
  // Comes before the refresh, which would otherwise show an earlier pick as still loading.
  StopWaiting();
  RefreshBaseUI();
  m_iconLoading = AliveFactory::StartLastingRoutine(ShowOnceIconsAreLoaded());
}

void RegisterSelectedViewController::ChangeRole(Ref<GRole> role) {
  if (!m_role || !m_selectedView->GetNode().IsActive()) return;
  m_role = std::move(role);
  StartShowBaseUI();
  Pick(m_selectedIndex);
}

void RegisterSelectedViewController::StopWaiting() {
  m_iconLoading.Stop();
  m_dressing.Stop();
}

Routine RegisterSelectedViewController::ShowOnceIconsAreLoaded() {
  co_await m_atlas.Get();
  StartShowBaseUI();
}

void RegisterSelectedViewController::StartShowBaseUI() {
  m_selectedView->SetModels(Models(), m_atlas->AssetFor("the icons of the picker"), m_selectedIndex, m_inspectView,
                            [this](int index) { Pick(index); });
  m_inspectView->SetModels(static_cast<int>(Models().size()));
}

void RegisterSelectedViewController::Pick(int index) {
  m_selectedIndex = index;
  // Comes first, because RefreshBaseUI reads whether the dressing routine is running.
  ChangePart();
  RefreshBaseUI();
}

void RegisterSelectedViewController::ChangePart() {
  if (m_selectedIndex < 0 || m_selectedIndex >= std::ssize(Models())) return Log::d(TAG, "ChangePart index error");
  m_role->changeAvatar(Selected().dressIds, true);
  // Drops the wait for an earlier pick, so that it is not reported.
  m_dressing.Stop();
  m_dressing = AliveFactory::StartLastingRoutine(ReportOnceWorn());
}

Routine RegisterSelectedViewController::ReportOnceWorn() {
  co_await NextFrame{};
  co_await Until{[this] { return m_role->isReady(); }};
  // Passes false outright: this routine is itself m_dressing and has not ended, so RefreshBaseUI
  // could still find it running.
  m_selectedView->ShowSelection(m_selectedIndex, false);
  CallIfSet(m_changePartCallBack, m_selectedIndex);
}

}  // namespace Kivo
