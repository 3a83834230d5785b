/*
 * Turns scroll and tap events into page changes, dot states and callbacks. Positions run from 0 at
 * the first page to 1 at the last, so page i of n rests at i / (n - 1). Each change of the pager's
 * position scrolls the dots to the same fraction and lights the current page's dot, and the end of
 * a drag picks the page to settle on.
 */
#include "scenes/mall/card/grole_card_view.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/control.h"

namespace Kivo {

void GRoleCardView::OnCreate() {
  scrollRect = GetNode().GetComponent<GRoleScrollRect>();
  scrollRect->onValueChanged.Add(this, [this](Vec2 position) { OnScrollValueChanged(position); });
  scrollRect->OnScrollBegin().Add(this, [this](Vec2 position) { OnScrollBegin(position); });
  scrollRect->OnScrollEnd().Add(this, [this](Vec2 position) { OnScrollEnd(position); });
}

// Read from the children at each call, so their order gives the page index; children that are not
// pages take no number.
std::vector<Ref<GRoleCardCell>> GRoleCardView::Pages() const {
  std::vector<Ref<GRoleCardCell>> pages;
  for (const Ref<Node>& child : m_group->GetNode().Children()) {
    if (const Ref<GRoleCardCell> page = child->GetComponent<GRoleCardCell>()) pages.push_back(page);
  }
  return pages;
}

Ref<GRoleCardCell> GRoleCardView::Page(int index) const {
  const auto pages = Pages();
  return index >= 0 && index < std::ssize(pages) ? pages[index] : nullptr;
}

void GRoleCardView::SetModels(const std::vector<GRoleCardModel>& models, Ref<GRoleCardInspectView> inspectView) {
  m_models = models;
  m_inspectView = std::move(inspectView);
  const auto pages = Pages();
  for (size_t index = 0; index < pages.size() && index < m_models.size(); ++index) {
    pages[index]->SetModel(m_models[index]);
  }
}

void GRoleCardView::UpdateTexture(const std::shared_ptr<Texture>& texture, int index) {
  if (const Ref<GRoleCardCell> page = Page(index)) page->UpdateTexture(texture);
}

int GRoleCardView::GetCurrentPage() const {
  const int count = Count();
  if (count < 2) return 0;
  // With five pages and a position of 0.6, 0.6 * 4 = 2.4 gives page 2.
  const float page = scrollRect->NormalizedPosition().x * static_cast<float>(count - 1);
  return Clamp(RoundToInt(page), 0, count - 1);
}

Ref<GRoleCardCell> GRoleCardView::GetCurrentShowCardObj() const { return Page(GetCurrentPage()); }

void GRoleCardView::Clear() {
  for (const Ref<GRoleCardCell>& page : Pages()) page->Clear();
}

void GRoleCardView::ShowPage(int index) {
  const int count = Count();
  if (count < 2) return;
  // A glide still running would carry the pager away from the position set below.
  scrollRect->StopAutoMove();
  scrollRect->StopMovement();
  scrollRect->SetHorizontalPosition(static_cast<float>(Clamp(index, 0, count - 1)) / static_cast<float>(count - 1));
}

void GRoleCardView::OnScrollValueChanged(Vec2 position) {
  if (m_inspectView) m_inspectView->UpdateScrollValue(position, GetCurrentPage());
}

/// A short drag goes back to the page where it began, and a long one goes on to the next, however far it went.
void GRoleCardView::OnScrollEnd(Vec2 position) {
  // With five pages a step is 1 / 4 = 0.25 and the threshold 0.5 / 5 = 0.1. From page 1 at 0.25, a
  // release at 0.17 goes back, and one at 0.14 goes on to 0.
  const auto count = static_cast<float>(Count());
  if (count < 2) return;
  const float x = position.x;
  const float b = m_beginX;
  float target = b;
  if (x < b) {
    if (b - x > 0.5f / count) target = b - 1 / (count - 1);
    // Pulled past the start from page 0, the step alone would give -0.25.
    if (x < 0) target = 0;
  } else {
    if (x - b > 0.5f / count) target = b + 1 / (count - 1);
    if (x > 1) target = 1;
  }
  scrollRect->ScrollToPosition(x, target);
}

void GRoleCardInspectCell::SetActive(bool isActive) {
  // A cell starts as active, so a first call with true changes nothing and relies on the image
  // being opaque white already. The early return also spares the dots that keep their state while
  // the pager scrolls.
  if (isActive == m_isActive) return;
  m_isActive = isActive;
  m_image->SetColor(Color::White().WithAlpha(isActive ? 1 : 0.3f));
}

void GRoleCardInspectView::SetModels(int count) {
  cellCount = count;
  LayOut();
}

void GRoleCardInspectView::AppearCells() {
  GRoleListView::AppearCells();
  for (const int index : appearIndexes) {
    cellRTDict.at(index)->GetNode().GetComponent<GRoleCardInspectCell>()->SetActive(index == m_currentIndex);
  }
}

void GRoleCardInspectView::UpdateScrollValue(Vec2 position, int selectedIndex) {
  // Set before the list scrolls, since a dot that appears on the way reads it in AppearCells.
  m_currentIndex = selectedIndex;
  scrollRect->SetHorizontalPosition(position.x);
  RefreshCell();
}

void GRoleCardInspectView::RefreshCell() {
  UpdateCells([this](int index, const Ref<Element>& cell) {
    cell->GetNode().GetComponent<GRoleCardInspectCell>()->SetActive(index == m_currentIndex);
  });
}

void GRoleCardShareCell::OnStart() {
  button->onClick.Add(this, [this] {
    if (m_onCellClicked) {
      // Runs a copy, as the callback may fill this cell anew and so replace the function while it
      // runs.
      const auto callback = m_onCellClicked;
      callback(m_index);
    }
  });
}

void GRoleCardShareCell::SetCardShareModel(const std::shared_ptr<SpriteAtlas>& iconAtlas,
                                           const GRoleCardShareModel& model, int index,
                                           std::function<void(int index)> onCellClicked) {
  m_iconAtlas = iconAtlas;
  m_model = model;
  m_index = index;
  m_onCellClicked = std::move(onCellClicked);
  GetNode().SetName("Share" + model.iconName);  // So that a journey can tap it.
  iconImage->SetSprite(m_iconAtlas ? m_iconAtlas->GetSprite(model.iconName) : nullptr);
  nameText->SetText(model.name);
}

std::vector<GRoleCardShareModel> GRoleCardShareView::MakeCardShareModels() {
  // The order is a contract: the index that a tap reports picks the row of SHARE_TARGETS and the
  // case in CallShareTarget, so 2 must be Zelvan in all three.
  return {{"SaveImage", "保存图片"}, {"Vorna", "Vorna"},    {"Zelvan", "Zelvan"}, {"Quessel", "Quessel"},
          {"Feedlet", "Feedlet"},    {"Address", "通讯录"}, {"Contact", "联系人"}};
}

void GRoleCardShareView::SetCardShareViewModels(std::function<void(int index)> onCellClicked) {
  m_onCellClicked = std::move(onCellClicked);
  // The records come before LayOut, as cells that appear read them. UpdateCells then refills the
  // cells that an earlier call had already laid out.
  m_cardShareModels = MakeCardShareModels();
  cellCount = static_cast<int>(m_cardShareModels.size());
  LayOut();
  UpdateCells([this](int index, const Ref<Element>& cell) {
    cell->GetNode().GetComponent<GRoleCardShareCell>()->SetCardShareModel(
        m_iconAtlas, m_cardShareModels.at(index), index, [this](int tapped) { CallIfSet(m_onCellClicked, tapped); });
  });
}

void GRoleCardShareView::AppearCells() {
  GRoleListView::AppearCells();
  for (const int index : appearIndexes) {
    // Before SetCardShareViewModels there are no records to show.
    if (index >= std::ssize(m_cardShareModels)) continue;
    cellRTDict.at(index)->GetNode().GetComponent<GRoleCardShareCell>()->SetCardShareModel(
        m_iconAtlas, m_cardShareModels[index], index, [this](int tapped) { CallIfSet(m_onCellClicked, tapped); });
  }
}

}  // namespace Kivo
