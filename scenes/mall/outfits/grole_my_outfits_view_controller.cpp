/*
 * Builds a list of outfit records from paged replies and binds it to the grid, whose cells call
 * back with indexes into that list. A first page goes through ConstructData and replaces the list;
 * a further page goes through ConstructAddData and extends it; both end in StartShowBaseUI, which
 * builds the grid anew. m_lastMd5 decides whether a first page is applied, so it is cleared when
 * the grid or the favourites have moved on. m_listGeneration ties a further page to the list it
 * was asked for. A tap on a picture leads to ChangePart, while adding and deleting ask for the
 * first page again once answered.
 */
#include "scenes/mall/outfits/grole_my_outfits_view_controller.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/assets/role_network.h"
#include "engine/core/time.h"
#include "engine/io/encoding.h"
#include "kivo/useravatar/ootd.pb.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "runtime/util/parse_integer.h"
#include "scenes/mall/avatar_bridge.h"
#include "scenes/mall/outfits/grole_receive_view_controller.h"

namespace Kivo {
namespace {

/// The save cell and the placeholders fill a short list up to this.
constexpr size_t SHORT_LIST = 3;

std::shared_ptr<const GRoleOOTDModel> Placeholder() {
  auto model = std::make_shared<GRoleOOTDModel>();
  model->isPlaceholder = true;
  return model;
}

std::shared_ptr<const GRoleOOTDModel> SaveCell() {
  auto model = std::make_shared<GRoleOOTDModel>();
  model->isSave = true;
  return model;
}

/// "#rrggbb" and "#rrggbbaa"; none for anything else.
std::optional<Color> HtmlColor(const std::string& text) {
  // Only text with a leading '#' reaches the parser, so "ff0000" counts as no colour.
  if (text.empty() || text[0] != '#') return std::nullopt;
  return Color::Parse(text);
}

}  // namespace

GRoleOOTDModel GRoleMyOutfitsViewController::ModelOf(const useravatar::OOTD& ootd) {
  GRoleOOTDModel model;
  // An absent author leaves the outfit nobody's: no profile opens, and it is not the user's own.
  if (ootd.has_author()) {
    model.authorUid = std::to_string(ootd.author().uid());
    model.authorName = ootd.author().name();
    model.isOfficial = ootd.author().is_official();
    model.isSelf = ootd.author().is_my_own();
  }
  model.totalQuota = static_cast<int>(ootd.quota().total());
  model.usedQuota = static_cast<int>(ootd.quota().used());
  model.expireTs = ootd.expire_ts();
  for (const useravatar::OOTDDress& worn : ootd.dresses()) {
    GRoleAvatarDress& dress = model.dressList.emplace_back();
    dress.partId = static_cast<int>(worn.part_id());
    for (const auto& area : worn.customized().color_areas()) {
      const std::optional<Color> color = HtmlColor(area.rgb());
      // A bad colour costs only its own area: the part stays in the dress list with its other
      // areas.
      if (!color) {
        Log::w(TAG, "the colour \"{0}\" of area {1} of part {2} is none, so the area is left out", area.rgb(),
               area.area(), dress.partId);
        continue;
      }
      dress.customized.colorAreas.push_back({.area = area.area(), .rgb = *color});
    }
  }
  model.gender = static_cast<Gender>(ootd.gender());
  model.ootdId = ootd.ootd_id();
  model.ootdUrl = ootd.ootd_url();
  model.iconId = ootd.icon_id();
  model.previewUrl = ootd.preview_url();
  return model;
}

// The digest covers the whole reply, so a new cursor or has_more flag counts as a change even when
// the outfits are the same.
std::string GRoleMyOutfitsViewController::GetMessageMd5(const useravatar::ListOOTDsRsp& message) {
  return Md5Hex(message.SerializeAsString());
}

bool GRoleMyOutfitsViewController::CheckNeedUpdate(const GRoleOOTDModel& record) {
  // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
  const int64_t now = (WallClock::NowMs() + 500) / 1000;
  // An expiry of 0 means none, and an outfit whose expiry equals the current second has not
  // expired yet.
  if (record.expireTs == 0 || record.expireTs >= now) return false;
  return std::ranges::any_of(record.dressList, [](const GRoleAvatarDress& dress) {
    return !GConfigManager::Instance().GetPartFree(dress.partId);
  });
}

void GRoleMyOutfitsViewController::InitVC(Setup setup) {
  GRoleOOTDBaseViewController::InitVC(std::move(setup));
  if (m_UIGridView) m_UIGridView->OnAddCallback = Guarded(this, [this] { FetchNextData(); });
  FetchFirstData();
}

void GRoleMyOutfitsViewController::Refresh(bool isShow) {
  GRoleOOTDBaseViewController::Refresh(isShow);
  if (!isShow) return;
  // Cells of the grid that was shown before would call back with indexes into the newer list.
  if (m_gridIsStale) StartShowBaseUI();
  // A list built while the tab was hidden has cleared m_lastMd5, so this reply builds the grid
  // again even if its bytes are the same.
  FetchFirstData();
}

void GRoleMyOutfitsViewController::OnDisable() {
  // Under a cover the icons still come: the list is not always built again when the page is shown, and then nothing
  // would load them.
  if (!GetNode().IsCovered()) m_routine.Stop();
  ForgetLastSelectedCell();
}

// Stops the icon routine even under a cover, unlike OnDisable, because it runs on m_friendGo and
// calls into this object.
void GRoleMyOutfitsViewController::OnDestroy() {
  m_routine.Stop();
  ForgetLastSelectedCell();
  GRoleOOTDBaseViewController::OnDestroy();
}

void GRoleMyOutfitsViewController::ForgetLastSelectedCell() {
  if (m_lastSelectedCell) m_lastSelectedCell->UpdateIsLoading(false);
  m_lastSelectedCell = nullptr;
}

void GRoleMyOutfitsViewController::FetchFirstData() {
  Log::d(TAG, "FetchFirstData");
  // With 0 here, StartShowBaseUI computes a scroll position of 1, the top of the list.
  m_lastPostionY = 0;
  RoleNetwork::FetchListFavourites(
      m_pageCount, "", Guarded(this, [this](bool success, const auto& reply) { ConstructData(success, reply); }));
}

void GRoleMyOutfitsViewController::FetchNextData() {
  // One further page at a time: a second pull before the reply would ask for the same cursor and
  // append its outfits twice.
  if (!m_hasMore || !m_canFecth) return;
  m_canFecth = false;
  Log::d(TAG, "FetchNextData");
  // The height before the new page is added marks the place where the new cells will begin.
  m_lastPostionY = m_UIGridView && m_UIGridView->content ? m_UIGridView->content->Height() : 0;
  // Captured by value: if this request leaves at generation 3 and a first page then raises it to
  // 4, the reply no longer fits the list.
  const int generation = m_listGeneration;
  RoleNetwork::FetchListFavourites(m_pageCount, m_cursor,
                                   Guarded(this, [this, generation](bool success, const auto& reply) {
                                     // Reset before the generation check, because a dropped page
                                     // must not block later pulls.
                                     m_canFecth = true;
                                     if (generation != m_listGeneration) {
                                       return Log::d(TAG, "a further page of an older list is dropped");
                                     }
                                     ConstructAddData(success, reply);
                                   }));
}

void GRoleMyOutfitsViewController::ConstructData(bool success, const useravatar::ListOOTDsRsp& reply) {
  if (!success) {
    Log::w(TAG, "FetchListFavourites failed, so the list stays as it is");
    // Without any list yet, a failure goes on with the reply it got, so that the tab can at least
    // show the save cell. The digest is then empty, and the next successful reply is applied.
    if (m_hasList) return;
  }
  const std::string md5 = success ? GetMessageMd5(reply) : "";
  Log::d(TAG, "FetchListFavourites {0} : {1} : {2} : {3} : {4}", reply.has_more(), reply.next_cursor(),
         reply.ootds_size(), md5, m_lastMd5);
  // hasInited is needed too: an unchanged reply may be skipped only if a grid has been built.
  if (success && md5 == m_lastMd5 && hasInited) return;
  m_lastMd5 = md5;
  m_hasMore = reply.has_more();
  m_cursor = reply.next_cursor();

  // The save cell holds index 0 and outfits start at 1, which ChangePart relies on. One outfit
  // makes two entries, so one placeholder follows; with two or more outfits there is none.
  std::vector<std::shared_ptr<const GRoleOOTDModel>> models = {SaveCell()};
  for (const useravatar::OOTD& ootd : reply.ootds()) models.push_back(std::make_shared<GRoleOOTDModel>(ModelOf(ootd)));
  while (models.size() < SHORT_LIST) models.push_back(Placeholder());
  m_ootdModels = std::move(models);
  m_hasList = true;
  // From here on, a further page still under way for the old list is dropped when it arrives.
  ++m_listGeneration;
  LoadIcons();
  StartShowBaseUI();
}

void GRoleMyOutfitsViewController::ConstructAddData(bool success, const useravatar::ListOOTDsRsp& reply) {
  // The next pull asks for the same page again.
  if (!success) return Log::w(TAG, "a further page of the favourites failed");
  Log::d(TAG, "FetchListAddFavourites {0} : {1} : {2}", reply.has_more(), reply.next_cursor(), reply.ootds_size());
  m_hasMore = reply.has_more();
  m_cursor = reply.next_cursor();
  // Appending keeps the indexes of the earlier outfits, so the generation need not change.
  for (const useravatar::OOTD& ootd : reply.ootds()) {
    m_ootdModels.push_back(std::make_shared<GRoleOOTDModel>(ModelOf(ootd)));
  }
  LoadIcons();
  StartShowBaseUI();
}

void GRoleMyOutfitsViewController::StartShowBaseUI() {
  if (!GetNode().IsActive() || !m_UIGridView || !cellTemplate || m_ootdModels.empty()) {
    // Nothing was drawn, so the digest is forgotten; otherwise the same first page would later be
    // skipped and its list never shown. The grid is stale only if there is a list for it to catch
    // up with.
    m_lastMd5.clear();
    m_gridIsStale = m_hasList;
    return;
  }
  m_gridIsStale = false;
  if (hasInited) m_UIGridView->Clear();
  hasInited = true;
  // The mark is not switched off first, since the cell belonged to the grid that was just cleared.
  m_lastSelectedCell = nullptr;
  m_UIGridView->StartShow(cellTemplate, static_cast<int>(m_ootdModels.size()),
                          [this](int index, const Ref<Element>& cell) { BindCell(index, cell); });
  const float height = m_UIGridView->content ? m_UIGridView->content->Height() : 0;
  // Keeps the user's place after a further page: if the content grows from 1000 to 1500, the
  // position is (1500 - 1000) / 1500, about 0.33 from the end. The height test avoids a division
  // by zero.
  if (height > 0) m_UIGridView->SetNormalizedPosition({1, (height - m_lastPostionY) / height});
}

void GRoleMyOutfitsViewController::BindCell(int index, const Ref<Element>& cell) {
  const auto view = cell->GetNode().GetComponent<GRoleMyGridViewCell>();
  if (!view || index < 0 || index >= std::ssize(m_ootdModels)) return;
  view->SetModel(m_ootdModels[index], index, m_friendGo,
                 Guarded(this, [this](int tapped, const auto&) { OnCellClick(tapped); }),
                 Guarded(this, [this](int pressed, const auto&) { OnCellLongPress(pressed); }),
                 Guarded(this, [this](int tapped, const Ref<GRoleMyGridViewCell>& tappedCell) {
                   OnAvatarCellClick(tapped, tappedCell);
                 }));
  // Cells bound before the icons arrive get them from SetSpriteAtlas instead.
  if (m_atlas) view->SetSpriteAtlas(m_atlas);
}

void GRoleMyOutfitsViewController::LoadIcons() {
  // Called after each list build, but loads once. If a load ends without an atlas, m_atlas stays
  // null and the next call tries again.
  if (m_atlas || m_routine.IsRunning() || !m_friendGo) return;
  m_atlasRequest = ResManager::Instance().LoadMallIconAsync(2);
  m_routine = m_friendGo->StartRoutine(LoadSpriteIcon(m_atlasRequest));
}

// The request is taken by value, so the coroutine holds its own while it is suspended, whatever
// happens to m_atlasRequest.
Routine GRoleMyOutfitsViewController::LoadSpriteIcon(RetainedRequest<SpriteAtlas> request) {
  co_await request.Get();
  SetSpriteAtlas(request->AssetFor("the icons of the official outfits"));
}

void GRoleMyOutfitsViewController::SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
  m_atlas = atlas;
  if (!hasInited || !m_UIGridView) return;
  m_UIGridView->UpdateCells([this](int, const Ref<Element>& cell) {
    if (const auto view = cell->GetNode().GetComponent<GRoleMyGridViewCell>()) view->SetSpriteAtlas(m_atlas);
  });
}

// Falls back to the female avatar whenever the male one is absent or inactive, and the result may
// be null.
Ref<GRole> GRoleMyOutfitsViewController::GetCurrentRole() const {
  return m_male && m_male->GetNode().IsActive() ? m_male : m_female;
}

void GRoleMyOutfitsViewController::OnCellClick(int index) {
  Log::d(TAG, "OnCellClick {0}", index);
  if (index < 0 || index >= std::ssize(m_ootdModels)) return;
  const GRoleOOTDModel& record = *m_ootdModels[index];
  if (record.isSave) return KeepWornOutfit(true);
  if (!record.isSelf) {
    // Official outfits and those without an author have no profile to open, so the tap does
    // nothing.
    if (record.isOfficial || record.authorUid.empty()) return;
    const std::optional<int64_t> uid = ParseInteger<int64_t>(record.authorUid);
    if (!uid) return Log::w(TAG, "the author \"{0}\" is no user id, so no profile opens", record.authorUid);
    return AvatarBridge::OpenUserCenter(*uid, PROFILE_SOURCE);
  }
  // An own outfit whose quota is used up does not open its card: 5 of 5 does nothing, 3 of 5 calls
  // back.
  if (record.totalQuota != record.usedQuota) CallIfSet(m_shareOOTDtCallback, record);
}

void GRoleMyOutfitsViewController::KeepWornOutfit(bool logged) {
  const Ref<GRole> role = GetCurrentRole();
  if (!role) return;
  // The request below sends only the outfit's id, so unsaved edits would be missing from the
  // favourite.
  if (role->GetIsChanged() || role->GetIsFaceChanged()) return NativeUI::ShowToast("请先点击“保存”穿上搭配");
  if (logged) Log::d(TAG, "AddToFavourite " + role->GetOOTDID());
  RoleNetwork::AddToFavourite(role->GetOOTDID(), Guarded(this, [this](bool success) {
                                NativeUI::ShowToast(success ? "收藏装扮成功" : "收藏装扮失败");
                                // The first page may be unchanged although the list is not.
                                if (success) m_lastMd5.clear();
                                // Asked for after a failure too; the digest is then kept, so an
                                // unchanged first page leaves the grid alone.
                                FetchFirstData();
                              }));
}

void GRoleMyOutfitsViewController::OnCellLongPress(int index) {
  Log::d(TAG, "OnCellLongPress {0}", index);
  if (index < 0 || index >= std::ssize(m_ootdModels)) return;
  const GRoleOOTDModel& record = *m_ootdModels[index];
  if (record.isSave || record.isPlaceholder) return;
  // The list may be rebuilt while the sheet is open: the outfit is the one pressed.
  const std::string ootdId = record.ootdId;
  const bool own = record.isSelf;
  std::vector<ActionSheetOptions> rows;
  if (own) rows.push_back({"查看领取历史", false});
  rows.push_back({"删除", true});
  NativeUI::ShowActionSheet(rows, Guarded(this, [this, own, ootdId](int32_t row) {
                              if (own && row == 0) return ShowReceivePanel(ootdId);
                              // The delete row moves with the history row: it is 1 for an own
                              // outfit and 0 for others. Other answers do nothing.
                              if (row == (own ? 1 : 0)) Delete(ootdId);
                            }));
}

void GRoleMyOutfitsViewController::Delete(const std::string& ootdId) {
  RoleNetwork::RemoveFromFavourite(ootdId, Guarded(this, [this](bool success) {
                                     NativeUI::ShowToast(success ? "删除收藏成功" : "删除收藏失败");
                                     // With pages of 20, deleting the 25th outfit can leave the
                                     // first page's bytes as they were; the old digest would then
                                     // keep the deleted cell on screen.
                                     if (success) m_lastMd5.clear();
                                     FetchFirstData();
                                   }));
}

void GRoleMyOutfitsViewController::ShowReceivePanel(const std::string& ootdId) {
  if (!m_receiveVC) return;
  m_receiveVC->GetNode().SetActive(true);
  m_receiveVC->InitVC(ootdId);
}

void GRoleMyOutfitsViewController::OnAvatarCellClick(int index, const Ref<GRoleMyGridViewCell>& cell) {
  Log::d(TAG, "OnAvatarCellClick {0}", index);
  // Comes before every early return, so a new tap ends the old cell's loading mark even when it
  // wears nothing.
  ForgetLastSelectedCell();
  m_selectedIndex = index;
  if (index < 0 || index >= std::ssize(m_ootdModels)) return;
  const GRoleOOTDModel& record = *m_ootdModels[index];
  Log::d(TAG, "OnAvatarCellClick {0}:{1}", index, record.ToString());
  if (record.isSave) return KeepWornOutfit(false);
  if (CheckNeedUpdate(record)) return ShowUpdateDialog();
  // The cell is stored and marked before ChangePart, because the callback given to Wear ends the
  // mark and may run at once.
  m_lastSelectedCell = cell;
  if (cell) cell->UpdateIsLoading(true);
  ChangePart();
}

void GRoleMyOutfitsViewController::ShowUpdateDialog() {
  const DialogParams dialog{"发现新版本", "更新版本后才可以进行服饰的更换哦", "暂不更新", "立即升级"};
  NativeUI::ShowDialog(dialog, [](int32_t answer) {
    Log::d(TAG, "发现新版本 {0}", answer);
    if (answer == NativeUI::DIALOG_RESULT_RIGHT) NativeUI::GotoAppStore();
  });
}

void GRoleMyOutfitsViewController::ChangePart() {
  // Index 0 is the save cell, which holds no outfit to wear.
  if (m_selectedIndex < 1 || m_selectedIndex >= std::ssize(m_ootdModels)) return Log::d(TAG, "ChangePart index error");
  // A shared copy keeps the record alive during Wear, even if the list is replaced meanwhile.
  const std::shared_ptr<const GRoleOOTDModel> record = m_ootdModels[m_selectedIndex];
  const Ref<GRole> role = record->gender == Gender::Male ? m_male : m_female;
  Wear(role, *record, DressSource::MyOutfits, Guarded(this, [this] { ForgetLastSelectedCell(); }));
}

}  // namespace Kivo
