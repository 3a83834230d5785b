/*
 * Fills the inherited goods grid straight from the part configuration table and gives its cells
 * the icon atlases of several tabs. The goods list and the atlases arrive independently:
 * ConstructGoodsData can show cells before LoadSpriteAtlases has finished. Cells bound early
 * therefore get the atlases from SetSpriteAtlases, and cells bound later get them in BindCell.
 */
#include "scenes/mall/clothes/grole_test_part_view_controller.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

/// Hair and the five clothes tabs.
constexpr int CLOTHES_TABS[] = {3, 5, 6, 7, 8, 9};

}  // namespace

void GRoleTestPartViewController::LoadIcons() {
  // Loads once: nothing starts while a load is running or after one has delivered, nor before
  // m_friendGo, which runs the routine, is set.
  if (!m_spriteAtlases.empty() || !m_friendGo || m_iconRoutine.IsRunning()) return;
  m_iconRoutine = m_friendGo->StartRoutine(LoadSpriteAtlases());
}

bool GRoleTestPartViewController::CanShowGoods(const AvatarPartConfig& partConfig) const {
  // A gender value of 0 counts as Male. A male tab also lists RESTYPE_FAXIM rows marked NoGender;
  // a female tab does not, and NoGender rows of another type are left out of both.
  const Gender gender = static_cast<int>(m_gender) == 0 ? Gender::Male : m_gender;
  if (partConfig.gender == gender) return true;
  return gender == Gender::Male && partConfig.resType == AvatarPartConfig::RESTYPE_FAXIM &&
         partConfig.gender == Gender::NoGender;
}

std::shared_ptr<RoleGood> GRoleTestPartViewController::ConstructGood(const AvatarPartConfig& partConfig) {
  auto good = std::make_shared<RoleGood>();
  good->parts = {partConfig.part_id};
  // The part's id doubles as its icon id.
  good->iconId = partConfig.part_id;
  good->gender = partConfig.gender;
  good->priceInfo.isFree = true;
  return good;
}

void GRoleTestPartViewController::ConstructGoodsData() {
  // Without an avatar the former goods stay as they are.
  if (!m_role) return;
  std::vector<std::shared_ptr<const RoleGood>> goods;
  for (const std::shared_ptr<const AvatarPartConfig>& row : GConfigManager::Instance().GetAllAvatarPartConfig()) {
    if (!row || !CanShowGoods(*row)) continue;
    goods.push_back(ConstructGood(*row));
  }
  // The new list is in place before the worn parts are marked, and the marks are made before the
  // grid is shown.
  m_goods = std::move(goods);
  MarkWorn();
  StartShowBaseUI();
}

void GRoleTestPartViewController::BindCell(int index, const Ref<Element>& cell) {
  GRoleBasePartViewController::BindCell(index, cell);
  const auto view = cell->GetNode().GetComponent<GRoleTestGridViewCell>();
  if (view && !m_spriteAtlases.empty()) view->SetSpriteAtlases(m_spriteAtlases);
}

void GRoleTestPartViewController::OnUpdateDialogAnswer(int answer) {
  Log::i(TAG, "发现新版本 {0}", answer);
  if (answer == 2) NativeUI::GotoAppStore();
}

void GRoleTestPartViewController::SetSpriteAtlases(std::vector<std::shared_ptr<SpriteAtlas>> atlases) {
  // Stored even when there is no grid yet, since BindCell reads them from here.
  m_spriteAtlases = std::move(atlases);
  if (!m_UIGridView) return;
  m_UIGridView->UpdateCells([this](int /*index*/, const Ref<Element>& cell) {
    if (const auto view = cell->GetNode().GetComponent<GRoleTestGridViewCell>())
      view->SetSpriteAtlases(m_spriteAtlases);
  });
}

Routine GRoleTestPartViewController::LoadSpriteAtlases() {
  std::vector<RetainedRequest<SpriteAtlas>> requests;
  // All six requests are started before the wait, so they load side by side and the wait lasts as
  // long as the slowest.
  for (const int tab : CLOTHES_TABS) requests.emplace_back(ResManager::Instance().LoadMallIconAsync(tab));
  co_await Until{[requests] {
    return std::ranges::none_of(requests, [](const auto& request) { return request->keepWaiting(); });
  }};
  std::vector<std::shared_ptr<SpriteAtlas>> atlases;
  // Keeps the order of CLOTHES_TABS, one entry per request whatever asset() returns, so the list
  // is never empty and LoadIcons does not load again.
  for (const RetainedRequest<SpriteAtlas>& request : requests) atlases.push_back(request->asset());
  SetSpriteAtlases(std::move(atlases));
}

}  // namespace Kivo
