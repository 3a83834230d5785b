/*
 * Binds a good to a recycled grid cell and keeps its icon, badges and selection mark in step with
 * it. SetBaseModel puts up the stand-by icon, and a later call with an atlas replaces it, so the
 * atlas has to be handed over again after a binding. Selection is looked up by the cell's index in
 * a shared list and redrawn through UpdateSelectedIndex. The clothes cell does its own binding and
 * adds a second view, while the test cell extends the base binding and searches several atlases.
 */
#include "scenes/mall/grid/grole_base_grid_view_cell.h"

#include <algorithm>
#include <charconv>

#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"

namespace Pellix {
namespace {

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The good must not be null. The binding is stored before the placeholder check, so a
// placeholder's cell still answers with its new good and index although its views stay as they
// were.
void GRoleBaseGridViewCell::SetBaseModel(const std::shared_ptr<const RoleGood>& good, int index,
                                         const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                                         ClickCallback onCellClicked) {
  m_good = good;
  m_index = index;
  m_selectedIndexes = selectedIndexes;
  m_onCellClicked = std::move(onCellClicked);
  if (m_good->isPlaceholder) return;
  Show(selectedBg, IsSelected());
  if (iconImage) iconImage->SetSprite(m_bgSprite);
  Show(freeIcon, m_good->priceInfo.isFree);
  Show(hotIcon, !m_good->priceInfo.isFree);
  if (debugGoodIdTxt) debugGoodIdTxt->SetText(std::to_string(m_good->goodId));
}

// Goes by position, not by good id: with the list {1, 3} the cell at index 3 is selected, whatever
// good it holds. A null list selects nothing.
bool GRoleBaseGridViewCell::IsSelected() const {
  return m_selectedIndexes && std::ranges::find(*m_selectedIndexes, m_index) != m_selectedIndexes->end();
}

std::shared_ptr<Sprite> GRoleBaseGridViewCell::SpriteOfGood(const SpriteAtlas& atlas) const {
  if (!m_good) return nullptr;
  // Formatted in place: this runs for every cell that scrolls into view.
  char name[24];
  // The longest 64-bit integer takes 20 characters, so the buffer always suffices and the error
  // code is not read. No terminator is written, hence the explicit length: icon id 1203 gives a
  // name of 4 characters.
  const auto end = std::to_chars(std::begin(name), std::end(name), m_good->iconId).ptr;
  return atlas.GetSprite(std::string_view(name, end - name));
}

void GRoleBaseGridViewCell::SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
  m_spriteAtlas = atlas;
  if (!atlas || !iconImage) return;
  // An atlas without the sprite leaves the icon that the binding set.
  if (std::shared_ptr<Sprite> sprite = SpriteOfGood(*atlas)) iconImage->SetSprite(std::move(sprite));
}

void GRoleBaseGridViewCell::UpdateSelectedIndex(const std::shared_ptr<const std::vector<int>>& selectedIndexes) {
  m_selectedIndexes = selectedIndexes;
  Show(selectedBg, IsSelected());
}

void GRoleBaseGridViewCell::UpdateIsLoading(bool isLoading) { Show(loading, isLoading); }

void GRoleBaseGridViewCell::OnClick(const PointerEvent& /*event*/) {
  if (!m_good || m_good->isPlaceholder || !m_onCellClicked) return;
  // Through a copy: the owner may bind this cell afresh from inside the call.
  const ClickCallback callback = m_onCellClicked;
  callback(m_index, Ref<GRoleBaseGridViewCell>(this));
}

void GRoleClothPartGridViewCell::OnCreate() {
  // Connected once for the cell's life; the handler reads m_good at the tap, so a new binding
  // needs no new connection.
  if (toGetButton) toGetButton->onClick.Add(this, [this] { OnClickToGet(); });
}

// Does not go through the base, which would return early for a placeholder: here a placeholder
// also gets the stand-by icons and its selection views, and only the badges are skipped.
void GRoleClothPartGridViewCell::SetBaseModel(const std::shared_ptr<const RoleGood>& good, int index,
                                              const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                                              ClickCallback onCellClicked) {
  m_good = good;
  m_index = index;
  m_selectedIndexes = selectedIndexes;
  m_onCellClicked = std::move(onCellClicked);
  if (iconImage) iconImage->SetSprite(m_bgSprite);
  if (toGetIconImage) toGetIconImage->SetSprite(m_bgSprite);
  if (debugGoodIdTxt) debugGoodIdTxt->SetText(std::to_string(m_good->goodId));
  ShowBadge();
  RefreshUI();
}

void GRoleClothPartGridViewCell::ShowBadge() {
  if (m_good->isPlaceholder) return;
  // An activity outranks the price, so a free good with an activity shows only the activity badge.
  // Both branches set the same five icons, because any of them may still be on from the good
  // before.
  if (m_good->activityInfo) {
    Show(freeIcon, false);
    Show(hotIcon, false);
    Show(activitiesIcon, true);
    Show(toGetHotIcon, false);
    Show(toGetActivitiesIcon, true);
    return;
  }
  const bool free = m_good->priceInfo.isFree;
  Show(activitiesIcon, false);
  Show(toGetActivitiesIcon, false);
  Show(freeIcon, free);
  Show(hotIcon, !free);
  Show(toGetHotIcon, !free);
}

/// Sets every view from the binding alone: the grid hands a cell on with whatever the good before it showed. The to-get
/// view has a frame of its own, so the selection mark goes with the normal view.
void GRoleClothPartGridViewCell::RefreshUI() {
  const bool selected = IsSelected();
  // A selected good with balance 0 swaps to the to-get view. With balance 2 it keeps the normal
  // view with the mark, and unselected it shows the normal view without one, even at balance 0.
  const bool toGet = selected && m_good->balance == 0;
  Show(toGetView, toGet);
  Show(normalView, !toGet);
  Show(selectedBg, selected && !toGet);
}

void GRoleClothPartGridViewCell::SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
  m_spriteAtlas = atlas;
  if (!atlas) return;
  const std::shared_ptr<Sprite> sprite = SpriteOfGood(*atlas);
  if (!sprite) return;
  // Both pictures are set whichever view is showing, since a change of selection swaps the views
  // without handing the atlas over again.
  if (iconImage) iconImage->SetSprite(sprite);
  if (toGetIconImage) toGetIconImage->SetSprite(sprite);
}

void GRoleClothPartGridViewCell::UpdateSelectedIndex(const std::shared_ptr<const std::vector<int>>& selectedIndexes) {
  m_selectedIndexes = selectedIndexes;
  RefreshUI();
}

void GRoleClothPartGridViewCell::OnClickToGet() {
  const std::string id = m_good ? std::to_string(m_good->goodId) : "";
  if (!m_good || !m_good->activityInfo || m_good->activityInfo->jumpURL.empty()) {
    return Log::d(TAG, "OnClickToGet good{0} Fail, jump url is null", id);
  }
  Log::i(TAG, "OnClickToGet good{0} url:{1}", id, m_good->activityInfo->jumpURL);
  NativeUI::OpenJumpURL(m_good->activityInfo->jumpURL);
}

void GRoleTestGridViewCell::SetBaseModel(const std::shared_ptr<const RoleGood>& good, int index,
                                         const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                                         ClickCallback onCellClicked) {
  GRoleBaseGridViewCell::SetBaseModel(good, index, selectedIndexes, std::move(onCellClicked));
  // Runs for a placeholder too: the early return in the base binding ends only the base's part.
  if (m_id) m_id->SetText(std::to_string(good->iconId));
}

void GRoleTestGridViewCell::SetSpriteAtlases(const std::vector<std::shared_ptr<SpriteAtlas>>& atlases) {
  m_spriteAtlases = atlases;
  if (!iconImage) return;
  // The order of the list decides when several atlases have the sprite. If none has it, the icon
  // stays as the binding left it.
  for (const std::shared_ptr<SpriteAtlas>& atlas : m_spriteAtlases) {
    if (!atlas) continue;
    if (std::shared_ptr<Sprite> sprite = SpriteOfGood(*atlas)) return iconImage->SetSprite(std::move(sprite));
  }
}

}  // namespace Pellix
