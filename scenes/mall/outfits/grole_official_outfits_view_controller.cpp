/*
 * Filters the bag into a list of outfit records, shows them in the grid and keeps a selection of
 * at most one index. ConstructData asks for the bag and Build turns the reply into the list;
 * StartShowBaseUI then draws it, at once if the tab is active or from Refresh later. A focus asked
 * for through AutoSelectedCell waits in m_autoFocusGoodId until a list contains that good, and is
 * finished by either ScrollToCell or BindCell. Taps and focuses both end in SelectedCell, which
 * toggles, so a focus has to be used up before it is called.
 */
#include "scenes/mall/outfits/grole_official_outfits_view_controller.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/assets/role_network.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

// Serves both as the tab type that Build accepts and as the number of the icon set to load.
constexpr int OUTFIT_TAB = 2;

}  // namespace

GRoleOOTDModel GRoleOfficialOutfitsViewController::ModelOf(const RoleGood& good, const useravatar::SelfItem& item) {
  GRoleOOTDModel model;
  model.authorUid = "0";
  model.isOfficial = true;
  for (const int part : good.parts) model.dressList.push_back({.partId = part});
  model.gender = good.gender;
  // The offset turns a good's id into an outfit id: good 42 becomes "100042", which the link
  // carries too.
  model.ootdId = std::to_string(good.goodId + OOTD_ID_OFFSET);
  model.goodId = good.goodId;
  // The leading space is part of the link as it is stored.
  model.ootdUrl = std::string(" https://") + SHARE_HOST + "/g/kivo/ootdshare?ootdId=" + model.ootdId;
  model.iconId = good.iconId;
  model.isFree = good.priceInfo.isFree;
  model.getTs = item.get_ts();
  model.activityInfo = good.activityInfo;
  model.balance = item.balance();
  return model;
}

void GRoleOfficialOutfitsViewController::InitVC(Setup setup) {
  GRoleOOTDBaseViewController::InitVC(std::move(setup));
  // The base class goes first here and in the two overrides below, since the list depends on the
  // role and the scene type.
  ConstructData();
}

void GRoleOfficialOutfitsViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  GRoleOOTDBaseViewController::UpdateRole(std::move(role), gender);
  ConstructData();
}

void GRoleOfficialOutfitsViewController::SetSceneType(RoleMallSceneType type) {
  GRoleOOTDBaseViewController::SetSceneType(type);
  ConstructData();
}

void GRoleOfficialOutfitsViewController::Refresh(bool isShow) {
  GRoleOOTDBaseViewController::Refresh(isShow);
  if (!isShow) return;
  // OnDisable may have stopped the icons halfway; as m_atlas is then still null, this starts them
  // again.
  LoadIcons();
  // Draws the list at hand without asking for the bag, which also covers a list that Build stored
  // while the tab was hidden.
  StartShowBaseUI();
}

void GRoleOfficialOutfitsViewController::OnEnable() {
  if (hasInited) RefreshBaseUI();
}

void GRoleOfficialOutfitsViewController::OnDisable() {
  m_routine.Stop();
  ForgetLastSelectedCell();
}

void GRoleOfficialOutfitsViewController::OnDestroy() {
  OnDisable();
  GRoleOOTDBaseViewController::OnDestroy();
}

void GRoleOfficialOutfitsViewController::ForgetLastSelectedCell() {
  if (m_lastSelectedCell) m_lastSelectedCell->UpdateIsLoading(false);
  m_lastSelectedCell = nullptr;
}

void GRoleOfficialOutfitsViewController::ClearSelectedIndex() {
  // Emptied in place, not replaced, because the cells share this vector.
  m_selectedIndexes->clear();
  RefreshBaseUI();
}

void GRoleOfficialOutfitsViewController::ConstructData() {
  if (!m_role) return;
  // The indexes belong to the old list. If the request fails, that list stays but the selection is
  // gone.
  m_selectedIndexes->clear();
  RoleNetwork::GetBag(Guarded(this, [this](const useravatar::GetBagRsp& bag) { Build(bag); }), [](auto&&...) {});
}

void GRoleOfficialOutfitsViewController::Build(const useravatar::GetBagRsp& bag) {
  // Checked again, because the reply may come after the role has gone.
  if (!m_role) return;
  std::vector<std::shared_ptr<const GRoleOOTDModel>> models;
  std::string shown;
  for (const useravatar::SelfItem& item : bag.self_items()) {
    // The registration scene leaves out goods with a balance of 0; other scenes list them.
    if (m_sceneType == RoleMallSceneType::RegisterSceneType && item.balance() == 0) {
      Log::d(TAG, "good:{0} is filter", item.good_id());
      continue;
    }
    const std::shared_ptr<RoleGood> good = GConfigManager::Instance().GetRoleGood(static_cast<int64_t>(item.good_id()));
    if (!good || good->tabType != OUTFIT_TAB) continue;
    // The gender is read when the reply arrives, so the list fits the avatar of that moment.
    if (good->gender != m_role->GetGender() && good->gender != Gender::NoGender) continue;
    models.push_back(std::make_shared<GRoleOOTDModel>(ModelOf(*good, item)));
    shown += (shown.empty() ? "" : "\n") + models.back()->ToString();
  }
  m_ootdModels = std::move(models);
  Log::w(TAG, "show goods:" + shown);
  if (!GetNode().IsActive()) return;
  LoadIcons();
  StartShowBaseUI();
}

void GRoleOfficialOutfitsViewController::StartShowBaseUI() {
  if (!GetNode().IsActive() || !m_UIGridView || !cellTemplate) return;
  // A focus is looked for afresh in each list: an index of the list before would select another outfit.
  m_autoSelectedIndex = -1;
  // Worked out before the grid is built, so that BindCell can already recognise the cell to focus.
  CalcAutoFocusGoodIdToListIndex();
  if (hasInited) m_UIGridView->Clear();
  m_lastSelectedCell = nullptr;
  // Returns only after the clearing above, so an empty bag does not leave the old cells on screen.
  if (m_ootdModels.empty()) return;
  hasInited = true;
  m_UIGridView->StartShow(cellTemplate, static_cast<int>(m_ootdModels.size()),
                          [this](int index, const Ref<Element>& cell) { BindCell(index, cell); });
  ScrollToCell();
}

void GRoleOfficialOutfitsViewController::BindCell(int index, const Ref<Element>& cell) {
  const auto view = cell->GetNode().GetComponent<GRoleOfficialGridViewCell>();
  if (!view || index < 0 || index >= std::ssize(m_ootdModels)) return;
  view->SetModel(m_ootdModels[index], index, m_selectedIndexes,
                 Guarded(this, [this](int tapped, const Ref<GRoleOfficialGridViewCell>& tappedCell) {
                   SelectedCell(tapped, tappedCell);
                 }));
  // Both fields are reset before the call: if this index were bound again with the focus still
  // set, SelectedCell would toggle the outfit off.
  if (index == m_autoSelectedIndex) {
    m_autoSelectedIndex = -1;
    m_autoFocusGoodId = -1;
    SelectedCell(index, view);
  }
  if (m_atlas) view->SetSpriteAtlas(m_atlas);
}

void GRoleOfficialOutfitsViewController::AutoSelectedCell(int64_t goodId) {
  // Kept even when the list is empty, so the next StartShowBaseUI can pick the focus up.
  m_autoFocusGoodId = goodId;
  if (m_ootdModels.empty()) return Log::w(TAG, "AutoSelectedCell is empty, record goodId:{0}", goodId);
  Log::w(TAG, "AutoSelectedCell goodId:{0}", goodId);
  ScrollToCell();
}

void GRoleOfficialOutfitsViewController::ScrollToCell() {
  Log::i(TAG, "ScrollToCell goodId:{0}", m_autoFocusGoodId);
  CalcAutoFocusGoodIdToListIndex();
  if (m_autoSelectedIndex < 0 || !m_UIGridView || !hasInited) return;
  m_UIGridView->ScrollToCell(m_autoSelectedIndex);
  const Ref<Element> cell = m_UIGridView->GetCellByIndex(m_autoSelectedIndex);
  const auto view = cell ? cell->GetNode().GetComponent<GRoleOfficialGridViewCell>() : nullptr;
  // The index stays set when the cell does not exist yet, and BindCell completes the focus once it
  // is bound.
  if (!view) return Log::w(TAG, "ScrollToCell cell not show, index:{0}", m_autoSelectedIndex);
  const int index = std::exchange(m_autoSelectedIndex, -1);
  m_autoFocusGoodId = -1;
  SelectedCell(index, view);
}

void GRoleOfficialOutfitsViewController::CalcAutoFocusGoodIdToListIndex() {
  // Zero and negative ids mean that no focus is waiting.
  if (m_autoFocusGoodId <= 0) return Log::w(TAG, "CalcAutoFocusGoodIdToListIndex goodId:{0}", m_autoFocusGoodId);
  for (int index = 0; index < std::ssize(m_ootdModels); ++index) {
    // If no entry matches, both fields keep their values, so a good missing from this list can
    // still be found in a later one.
    if (m_ootdModels[index]->goodId != m_autoFocusGoodId) continue;
    m_autoSelectedIndex = index;
    break;
  }
  Log::i(TAG, "CalcAutoFocusGoodIdToListIndex goodId:{0} index:{1} size:{2}", m_autoFocusGoodId, m_autoSelectedIndex,
         m_ootdModels.size());
}

void GRoleOfficialOutfitsViewController::SelectedCell(int index, Ref<GRoleOfficialGridViewCell> cell) {
  ForgetLastSelectedCell();
  if (index < 0 || index >= std::ssize(m_ootdModels)) return;
  const GRoleOOTDModel& record = *m_ootdModels[index];
  if (record.gender != m_gender) return Log::d(TAG, "gender not equal ");
  // Returns before the selection is touched, so the outfit chosen earlier stays marked.
  if (!record.isFree) {
    const DialogParams dialog{"发现新版本", "更新版本后才可以进行服饰的更换哦", "暂不更新", "立即升级"};
    return NativeUI::ShowDialog(dialog, [](int32_t answer) {
      Log::d(TAG, "发现新版本 {0}", answer);
      if (answer == NativeUI::DIALOG_RESULT_RIGHT) NativeUI::GotoAppStore();
    });
  }
  m_lastSelectedCell = cell;
  // Read before the clearing, which would lose the answer. With 3 selected, a tap on 3 leaves
  // nothing selected and wears nothing; a tap on 5 selects 5 and wears it.
  const bool wasSelected = std::ranges::find(*m_selectedIndexes, index) != m_selectedIndexes->end();
  m_selectedIndexes->clear();
  if (!wasSelected) {
    m_selectedIndexes->push_back(index);
    // Before the wear, which may be over at once.
    if (cell) cell->UpdateIsLoading(true);
    ChangePart(index);
  }
  RefreshBaseUI();
}

void GRoleOfficialOutfitsViewController::RefreshBaseUI() {
  if (!m_UIGridView) return;
  m_UIGridView->UpdateCells([this](int, const Ref<Element>& cell) {
    if (const auto view = cell->GetNode().GetComponent<GRoleOfficialGridViewCell>()) {
      view->UpdateSelectedIndex(m_selectedIndexes);
    }
  });
}

void GRoleOfficialOutfitsViewController::ChangePart(int index) {
  if (index < 0 || index >= std::ssize(m_ootdModels)) return Log::d(TAG, "ChangePart index error");
  // The callback ends the loading mark that SelectedCell set on the cell.
  Wear(m_role, *m_ootdModels[index], DressSource::OfficialOutfits, Guarded(this, [this] { ForgetLastSelectedCell(); }));
}

void GRoleOfficialOutfitsViewController::LoadIcons() {
  // One load at a time, and none once the atlas is there.
  if (m_atlas || m_routine.IsRunning() || !m_friendGo) return;
  m_atlasRequest = ResManager::Instance().LoadMallIconAsync(OUTFIT_TAB);
  m_routine = m_friendGo->StartRoutine(LoadSpriteIcon(m_atlasRequest));
}

// Taken by value, so the request outlives the suspension independently of m_atlasRequest.
Routine GRoleOfficialOutfitsViewController::LoadSpriteIcon(RetainedRequest<SpriteAtlas> request) {
  co_await request.Get();
  SetSpriteAtlas(request->AssetFor("the icons of the official outfits"));
}

void GRoleOfficialOutfitsViewController::SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
  m_atlas = atlas;
  // Without a grid there is nothing to update; BindCell hands the stored atlas to the cells built
  // later.
  if (!hasInited || !m_UIGridView) return;
  m_UIGridView->UpdateCells([this](int, const Ref<Element>& cell) {
    if (const auto view = cell->GetNode().GetComponent<GRoleOfficialGridViewCell>()) view->SetSpriteAtlas(m_atlas);
  });
}

}  // namespace Kivo
