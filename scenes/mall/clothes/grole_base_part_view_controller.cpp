/*
 * Lists the goods of one tab, marks those that the avatar wears and turns taps into edits of the
 * avatar. ConstructGoodsData filters all goods into m_goods, MarkWorn derives the selected index
 * of each slot from the avatar, and StartShowBaseUI has the grid bind its cells to both. A tap
 * goes through OnCellClicked to the edit runner, which calls PutOnOrTakeOff and later
 * OnChangeSettled. Selected indexes are positions in m_goods, so they must be made afresh whenever
 * that list is replaced. SetRoleConfig has to come first, since without a role no list is built.
 */
#include "scenes/mall/clothes/grole_base_part_view_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

// For this tab a good also counts as worn when the avatar wears the substitutes of its parts; see
// RoleHasCurrenPart.
constexpr int HAIR_TAB = 3;

/// How many distinct ids the two lists share.
size_t CommonCount(const std::vector<int>& ids, const std::vector<int>& worn) {
  // The set makes a repeated id count once: {4, 4, 7} against worn {4, 9} gives 1.
  const std::set<int> distinct(ids.begin(), ids.end());
  return static_cast<size_t>(
      std::ranges::count_if(distinct, [&](int id) { return std::ranges::find(worn, id) != worn.end(); }));
}

/// The try-on motion for a slot.
int TryOnAnimation(AvatarPartType type, bool female) {
  // A good taken off leaves the slot at None, which falls to the default pair.
  switch (type) {
    case AvatarPartType::Shoes:
    case AvatarPartType::Sock: return female ? 100056 : 100053;
    case AvatarPartType::Hair: return female ? 100055 : 100052;
    default: return female ? 100054 : 200051;
  }
}

// One shared, constant object fills every empty cell.
std::shared_ptr<const RoleGood> Placeholder() {
  static const auto placeholder = std::make_shared<const RoleGood>(RoleGood{.isPlaceholder = true});
  return placeholder;
}

}  // namespace

// A page shown again, with its tab or with its mode, lists its goods anew: the sex, the worn goods and the time
// windows may have changed while it was away, and its cells must show the goods that their taps put on. One back from
// under another scene comes back as it was: its list where the user left it, a tapped cell as it was tapped.
void GRoleBasePartViewController::OnEnable() {
  // The exchange stands first so that the flag is cleared on each showing, even when the list has
  // never been shown.
  if (!std::exchange(m_coveredAway, false) || !hasInited) ShowGoods();
  LoadIcons();
}

// Goods that came while the page was hidden are built but not yet shown, so the first showing only
// starts the grid. With no goods yet, nothing happens until a role is set.
void GRoleBasePartViewController::ShowGoods() {
  if (hasInited) {
    ConstructGoodsData();
  } else if (!m_goods.empty()) {
    StartShowBaseUI();
  }
}

// Under another scene the page is only out of sight: its icons and the mark of a change go on there.
void GRoleBasePartViewController::OnDisable() {
  m_coveredAway = GetNode().IsCovered();
  if (m_coveredAway) return;
  // The load runs on m_friendGo and not on this page, so the page has to stop it itself.
  m_iconRoutine.Stop();
  ForgetLastSelectedCell();
}

// A page destroyed while covered may still have its icon load running, since OnDisable leaves it
// alone then.
void GRoleBasePartViewController::OnDestroy() { m_iconRoutine.Stop(); }

void GRoleBasePartViewController::ForgetLastSelectedCell() {
  if (m_lastSelectedCell) m_lastSelectedCell->UpdateIsLoading(false);
  m_lastSelectedCell = nullptr;
}

void GRoleBasePartViewController::Refresh(bool isShow) {
  // Read before SetActive, which makes a hidden page run OnEnable; afterwards the two cases could
  // not be told apart.
  const bool wasShown = GetNode().IsActive();
  GetNode().SetActive(isShow);
  if (!isShow) return;
  if (wasShown) {  // A page that has just become active has done both.
    ShowGoods();
    LoadIcons();
  }
  if (hasInited) RefreshBaseUI();
}

// Hiding the page stops the icon load, so each showing asks for the atlas that the page still lacks.
void GRoleBasePartViewController::LoadIcons() {
  // A load that brought no atlas leaves m_atlas empty, so the next showing tries again. Before
  // SetRoleConfig there is no m_friendGo to run the load on.
  if (m_tabType <= 0 || m_atlas || !m_friendGo || m_iconRoutine.IsRunning()) return;
  m_atlasRequest = ResManager::Instance().LoadMallIconAsync(m_tabType);
  m_iconRoutine = m_friendGo->StartRoutine(LoadSpriteIcon(m_atlasRequest));
}

void GRoleBasePartViewController::SetRoleConfig(Ref<GRole> role, Gender gender, Goods allGoods,
                                                MallConfigColors allColors, Ref<GRoleMallFriendGo> friendGo,
                                                ChangeCallback changePartCallback, CameraCallback roleCameraCallback) {
  m_role = std::move(role);
  m_gender = gender;
  m_allGoods = std::move(allGoods);
  m_allColors = std::move(allColors);
  m_friendGo = std::move(friendGo);
  m_changePartCallback = std::move(changePartCallback);
  m_roleCameraCallback = std::move(roleCameraCallback);
  // Comes last because the filter and the marks read the role, the sex and the goods set above.
  ConstructGoodsData();
}

void GRoleBasePartViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  m_role = std::move(role);
  m_gender = gender;
  ConstructGoodsData();
}

void GRoleBasePartViewController::SetSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas) {
  // Kept even when there is no grid yet: BindCell gives it to cells that come into view later, and
  // the loop below serves those already there.
  m_atlas = std::move(atlas);
  if (!m_UIGridView) return;
  m_UIGridView->UpdateCells([this](int /*index*/, const Ref<Element>& cell) {
    if (const auto view = cell->GetNode().GetComponent<GRoleBaseGridViewCell>()) view->SetSpriteAtlas(m_atlas);
  });
}

void GRoleBasePartViewController::UpdateSelectedIndexes(int index, AvatarPartType type) {
  // Each slot holds one index, so a new choice replaces the former one. The cells show it only
  // after RefreshBaseUI.
  m_selectedIndexes[type] = index;
  RebuildSelectedList();
}

std::shared_ptr<const std::vector<int>> GRoleBasePartViewController::GetSelectedIndexList() const {
  return m_selectedList;
}

// Makes a new list instead of changing the old one, so a list already handed out stays as it was.
// Cells in view must therefore be given the new one.
void GRoleBasePartViewController::RebuildSelectedList() {
  auto list = std::make_shared<std::vector<int>>();
  for (const auto& [type, index] : m_selectedIndexes) list->push_back(index);
  m_selectedList = std::move(list);
}

int64_t GRoleBasePartViewController::GetTimeStamp() {
  // Rounds to the nearest second and does not cut off: 1700 ms gives 2.
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(WallClock::NowMs()) / 1000.0));
}

bool GRoleBasePartViewController::CheckNeedUpdate(const RoleGood& good) {
  return !good.priceInfo.isFree && good.getTs == 0;
}

std::string GRoleBasePartViewController::ConvertColorHex(const Color& color) {
  // Clamped so that a channel always fills two digits: 1.2 gives 306, which would print as three
  // digits, and becomes 255, "ff".
  const auto channel = [](float value) { return std::clamp(RoundToInt(value * 255.0f), 0, 255); };
  return Format("#{0:x2}{1:x2}{2:x2}", channel(color.r), channel(color.g), channel(color.b));
}

bool GRoleBasePartViewController::IsListable(const RoleGood& good) const {
  if (good.parts.empty()) {
    Log::w(TAG, "good {0} of tab {1} has no parts, left out", good.goodId, m_tabType);
    return false;
  }
  // Every part is looked up when the worn goods are marked and when the good is put on.
  for (const int part : good.parts) {
    // This lookup may come back empty, while the later ones use the result unchecked. A good must
    // pass here before its parts are used anywhere else.
    if (!GConfigManager::Instance().GetAvatarConfig(part, false)) {
      Log::w(TAG, "good {0} of tab {1} names part {2}, which the part table lacks; left out", good.goodId, m_tabType,
             part);
      return false;
    }
  }
  return true;
}

// Rebuilds the list, the marks and the grid together. Too short a list is filled up: four goods
// get two placeholders, to make six.
void GRoleBasePartViewController::ConstructGoodsData() {
  if (!m_role) return;
  std::vector<std::shared_ptr<const RoleGood>> goods;
  for (const std::shared_ptr<RoleGood>& good : m_allGoods) {
    // IsListable goes before CanShowGoods, which reads the first part and so needs one to exist.
    if (!good || good->tabType != m_tabType || !IsListable(*good) || !CanShowGoods(*good)) continue;
    goods.push_back(good);
  }
  while (goods.size() < MIN_CELLS) goods.push_back(Placeholder());
  m_goods = std::move(goods);
  // Must follow the new m_goods, whose positions it stores, and precede the grid's start, which
  // hands the selection to the cells.
  MarkWorn();
  Log::i(TAG, "ConstructGoodsData {0}:{1}:{2}", m_role->GetGender(), m_tabType, m_goods.size());
  StartShowBaseUI();
}

bool GRoleBasePartViewController::CanShowGoods(const RoleGood& goodItem) {
  if (goodItem.tabType != m_tabType) return false;
  const int64_t now = GetTimeStamp();
  // Both ends belong to the window: a good is still shown in the very second of its offlineTs.
  if (now > goodItem.offlineTs || now < goodItem.onlineTs) return false;
  if (GConfigManager::Instance().GetAvatarConfig(goodItem.parts.front(), true)->is_deleted == 1) return false;
  // A sex of value 0, which m_gender has until it is set, is treated as male. Goods with NoGender
  // are shown to both.
  const Gender gender = static_cast<int>(m_gender) == 0 ? Gender::Male : m_gender;
  return goodItem.gender == Gender::NoGender || goodItem.gender == gender;
}

// A good is worn when all its parts are: {11, 12} against worn {11, 12, 30} gives 2 of 2. An empty
// list also gives true, 0 of 0, so callers rule that out first.
bool GRoleBasePartViewController::RoleHasCurrenPart(const std::vector<int>& parts) {
  const std::vector<int> worn = m_role->GetAvatarIdList();
  if (CommonCount(parts, worn) == parts.size()) return true;
  if (m_tabType != HAIR_TAB) return false;
  std::vector<int> substitutes;
  for (const int id : parts) {
    // A part without a substitute stands for itself: parts 40 and 41, of which only 41 has one,
    // 52, are looked for as {40, 52}. The avatar must wear all the originals or this whole second
    // list.
    const int sub = GConfigManager::Instance().GetAvatarConfig(id, true)->sub_id;
    substitutes.push_back(sub != 0 ? sub : id);
  }
  return CommonCount(substitutes, worn) == substitutes.size();
}

AvatarPartType GRoleBasePartViewController::GetPartType(const std::vector<int>& part_ids) {
  // Only the first part decides the slot of a good with several. An empty list throws.
  return GConfigManager::Instance().GetAvatarConfig(part_ids.at(0), true)->type;
}

void GRoleBasePartViewController::StartShowBaseUI() {
  // A list made behind a cover is shown when the page comes back.
  if (!GetNode().IsActive()) m_coveredAway = false;
  if (!GetNode().IsActive() || !m_UIGridView || m_goods.empty()) return;
  // The first start has no earlier cells to clear away.
  if (hasInited) m_UIGridView->Clear();
  hasInited = true;
  using enum GRoleBaseGridView::Alignment;
  // ConstructGoodsData above yields at least six entries, so its lists are centred; the other case
  // is for an override that builds a shorter one.
  m_UIGridView->SetChildAlignment(m_goods.size() > 3 ? CenterOrMiddle : LeftOrUpper);
  m_UIGridView->StartShow(cellTemplate, static_cast<int>(m_goods.size()),
                          Guarded(this, [this](int index, const Ref<Element>& cell) { BindCell(index, cell); }));
}

void GRoleBasePartViewController::BindCell(int index, const Ref<Element>& cell) {
  const auto view = cell->GetNode().GetComponent<GRoleBaseGridViewCell>();
  if (!view || index < 0 || index >= std::ssize(m_goods)) return;
  view->SetBaseModel(m_goods[index], index, m_selectedList,
                     Guarded(this, [this](int tapped, const Ref<GRoleBaseGridViewCell>& tappedCell) {
                       OnCellClicked(tapped, tappedCell);
                     }));
  // When the atlas is not there yet, SetSpriteAtlas gives it to the bound cells once it comes.
  if (m_atlas) view->SetSpriteAtlas(m_atlas);
}

void GRoleBasePartViewController::RefreshBaseUI() {
  if (!m_UIGridView) return;
  m_UIGridView->UpdateCells([this](int /*index*/, const Ref<Element>& cell) {
    if (const auto view = cell->GetNode().GetComponent<GRoleBaseGridViewCell>())
      view->UpdateSelectedIndex(m_selectedList);
  });
}

// Starts the change but does not make it: the avatar is touched only in the apply step, which may
// run later.
void GRoleBasePartViewController::OnCellClicked(int index, Ref<GRoleBaseGridViewCell> cell) {
  ForgetLastSelectedCell();
  if (index < 0 || index >= std::ssize(m_goods) || !m_role || !m_friendGo) return;
  // Holds the good itself, because m_goods may be replaced before the edit runs.
  const std::shared_ptr<const RoleGood> good = m_goods[index];
  if (CheckNeedUpdate(*good)) {
    const DialogParams dialog{"发现新版本", "更新版本后才可以进行服饰的更换哦", "暂不更新", "立即升级"};
    NativeUI::ShowDialog(dialog, Guarded(this, [this](int32_t answer) { OnUpdateDialogAnswer(answer); }));
    return;
  }
  // Set before the edit is handed over, so that its settled or dropped step finds the cell whose
  // spinner it must stop.
  m_lastSelectedCell = cell;
  if (cell) cell->UpdateIsLoading(true);
  // On or off is decided on the look that the avatar has once what is loading has come.
  m_friendGo->Edit({.role = m_role,
                    .apply = Guarded(this, [this, good] { PutOnOrTakeOff(*good); }),
                    .settled = Guarded(this, [this] { OnChangeSettled(); }),
                    .dropped = Guarded(this, [this] { ForgetLastSelectedCell(); })});
}

void GRoleBasePartViewController::PutOnOrTakeOff(const RoleGood& good) {
  if (!m_role) return;
  MarkEdited();
  const AvatarPartType slot = GetPartType(good.parts);
  // Cleared for each tap, so that an earlier slot's motion is not played when a good is taken off.
  m_tryOnSlot = AvatarPartType::None;
  if (RoleHasCurrenPart(good.parts)) {
    m_selectedIndexes.erase(slot);
    RebuildSelectedList();
    RevertDefaultPart(slot);
  } else {
    // The position is looked up afresh by id, since the list may have been rebuilt since the tap.
    // A good no longer listed is not put on.
    const auto shown = std::ranges::find_if(m_goods, [&](const auto& listed) { return listed->goodId == good.goodId; });
    if (shown == m_goods.end()) return Log::i(TAG, "ChangePart index error");
    // ChangePart finds the good through this selection, so the index has to be stored first.
    UpdateSelectedIndexes(static_cast<int>(shown - m_goods.begin()), slot);
    m_tryOnSlot = slot;
    ChangePart(slot);
  }
  // Shows the expected marks at once; OnChangeSettled later replaces them with what the avatar
  // really wears.
  RefreshBaseUI();
}

void GRoleBasePartViewController::OnUpdateDialogAnswer(int answer) {
  Log::i(TAG, "发现新版本 {0}", answer);
  if (answer == 2) NativeUI::GotoAppStore();
}

void GRoleBasePartViewController::ChangePart(AvatarPartType avatarPartType) {
  // A slot with nothing selected gives -1 and ends in the error return below.
  const int index = m_selectedIndexes.value_or(avatarPartType, -1);
  if (index < 0 || index >= std::ssize(m_goods)) return Log::i(TAG, "ChangePart index error");
  const std::shared_ptr<const RoleGood>& good = m_goods[index];
  if (!good || good->parts.empty()) return;
  m_role->changeAvatar(good->parts, m_needRemoveUnImportantPart);
  m_role->SetOOTDID("");
}

// Empties the slot and puts nothing in its place.
void GRoleBasePartViewController::RevertDefaultPart(AvatarPartType partType) {
  m_role->DelAvatarPartByType(partType);
  m_role->SetOOTDID("");
}

void GRoleBasePartViewController::MarkWorn() {
  m_selectedIndexes.clear();
  // When two worn goods share a slot, the later one wins: of positions 2 and 7, 7 is marked.
  for (int index = 0; index < std::ssize(m_goods); ++index) {
    const RoleGood& good = *m_goods[index];
    if (!good.isPlaceholder && !good.parts.empty() && RoleHasCurrenPart(good.parts))
      m_selectedIndexes[GetPartType(good.parts)] = index;
  }
  RebuildSelectedList();
}

void GRoleBasePartViewController::RemarkWorn() {
  if (!m_role) return;
  MarkWorn();
  RefreshBaseUI();
}

// Unlike a tap, this leaves the marks, the spinner and the try-on motion alone. Without an edit
// runner, `apply` is not run at all.
void GRoleBasePartViewController::ReportOnceWhole(const Ref<GRole>& role, std::function<void()> apply) {
  if (!m_friendGo) return;
  m_friendGo->Edit({.role = role, .apply = std::move(apply), .settled = Guarded(this, [this] {
                                                               CallIfSet(m_changePartCallback, true);
                                                             })});
}

void GRoleBasePartViewController::OnChangeSettled() {
  // Comes before the checks, so the spinner stops even when there is no role or the part could not
  // be had.
  ForgetLastSelectedCell();
  if (!m_role) return;
  // Also needed after a failure: it removes the mark that PutOnOrTakeOff set in advance.
  RemarkWorn();
  // A part that could not be had leaves the look before it: nothing to record.
  if (!m_role->isReady()) return Log::w(TAG, "the change of tab {0} could not be had; nothing to report", m_tabType);
  CallIfSet(m_changePartCallback, true);
  // A page that has been hidden meanwhile reports the change, but does not make the avatar show it off.
  if (!GetNode().IsActive() || !m_role->animator) return;
  const bool female = m_role->GetGender() == Gender::Female;
  m_role->animator->PlayAnimation(TryOnAnimation(m_tryOnSlot, female), 1, 0, {}, [](bool /*finished*/) {});
}

// The request is taken by value, so the coroutine keeps it alive even if m_atlasRequest is
// replaced while it waits.
Routine GRoleBasePartViewController::LoadSpriteIcon(RetainedRequest<SpriteAtlas> req) {
  co_await req.Get();
  SetSpriteAtlas(req->AssetFor(Format("the icons of tab {0}", m_tabType)));
}

}  // namespace Kivo
