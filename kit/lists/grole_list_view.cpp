/*
 * Works out from the scroll position which cells are in view, and moves nodes between a dictionary
 * of cells in use and a stack of parked ones. OnCreate sets the anchors and hooks the scroll
 * event; OnStart does the first layout. Layouts and scrolls both end in Recycle, where CalcIndexes
 * compares the new range with oldIndexes and leaves two difference lists for the steps after it.
 */
#include "kit/lists/grole_list_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/format.h"

namespace Pellix {
namespace {

/// Both lists rise.
std::vector<int> Without(const std::vector<int>& indexes, const std::vector<int>& others) {
  // With 0 to 4 in view before and 1 to 5 now, one call yields 5 as appearing and the other 0 as
  // disappearing.
  std::vector<int> rest;
  std::ranges::set_difference(indexes, others, std::back_inserter(rest));
  return rest;
}

void AnchorLeft(Element& element) { element.SetAnchors({0, element.AnchorMin().y}, {0, element.AnchorMax().y}); }

}  // namespace

void GRoleListView::OnCreate() {
  scrollRect = GetNode().GetComponent<ScrollView>();
  contentRT = scrollRect->content;
  viewportRT = scrollRect->viewport;
  if (contentRT) {
    AnchorLeft(*contentRT);
    // With anchor and pivot both at the left, the anchored x is the content's left edge, and
    // CalcIndexes reads it as the scroll offset.
    contentRT->SetPivot({0, contentRT->Pivot().y});
  }
  if (cellTemplate) pivotOffsetX = cellTemplate->Pivot().x * cellTemplate->Width();
  scrollRect->onValueChanged.Add(this, [this](Vec2 position) { OnScrollValueChanged(position); });
}

void GRoleListView::OnStart() {
  try {
    LayOut();
  } catch (const std::exception& error) {
    EngineLog::Error(Format("GRoleListView, {0}", error.what()));
  }
}

void GRoleListView::LayOut() {
  if (cellCount < 0) return;
  // The order matters: the viewport offset copies the spacing, the content width adds up paddings
  // and spacing, and CalcIndexes measures the right-hand overhang from that width.
  FixPadding();
  FixSpacingX();
  FixViewportOffset();
  CalcAndSetContentSize();
  Recycle();
}

void GRoleListView::OnScrollValueChanged(Vec2 /*position*/) {
  if (cellCount >= 0) Recycle();
}

void GRoleListView::Recycle() {
  // Parking comes before handing out, so that a cell which has just left can serve one that
  // arrives in the same pass.
  CalcIndexes();
  DisAppearCells();
  AppearCells();
  CalcAndSetCellsSblingIndex();
}

void GRoleListView::FixViewportOffset() { viewportOffsetLeft = viewportOffsetRight = spacingX; }

void GRoleListView::CalcAndSetContentSize() {
  if (!cellTemplate || !contentRT) return;
  const auto count = static_cast<float>(cellCount);
  contentWidth = paddingLeft + cellTemplate->Width() * count + spacingX * (count - 1) + paddingRight;
  contentRT->SetWidth(contentWidth);
}

/// The cells that lie wholly in the part of the content that hangs over one side of the view.
int GRoleListView::CountHidden(float overhang, float padding) const {
  if (overhang <= 0) return 0;
  // With cells 100 wide, spacing 10 and padding 10, the second cell ends at 220. An overhang of
  // 220 gives (10 + 220 - 10) / 110 = 2 hidden cells, one of 219 gives 1. The clamp covers an
  // overhang that ends within the padding or runs past the last cell.
  return Clamp(RoundToInt(std::floor((spacingX + overhang - padding) / (cellTemplate->Width() + spacingX))), 0,
               cellCount);
}

void GRoleListView::CalcIndexes() {
  if (!cellTemplate || !contentRT || !viewportRT) return;
  const float left = contentRT->AnchoredPosition().x;
  const int first = CountHidden(-(left + viewportOffsetLeft), paddingLeft);
  const int end =
      cellCount - CountHidden(left + contentWidth - (viewportRT->Width() + viewportOffsetRight), paddingRight);
  std::vector<int> newIndexes;
  for (int index = first; index < end; ++index) newIndexes.push_back(index);

  appearIndexes = Without(newIndexes, oldIndexes);
  disAppearIndexes = Without(oldIndexes, newIndexes);
  oldIndexes = std::move(newIndexes);
}

void GRoleListView::DisAppearCells() {
  for (const int index : disAppearIndexes) {
    const Ref<Element> cell = cellRTDict.value_or(index);
    cellRTDict.erase(index);
    if (!cell) continue;  // AppearCells threw before it came to this one.
    cell->GetNode().SetActive(false);
    unUseCellRTStack.push_back(cell);
  }
}

void GRoleListView::AppearCells() {
  for (const int index : appearIndexes) {
    const Ref<Element> cell = cellRTDict[index] = GetOrCreateCell(index);
    cell->SetAnchoredPosition({CalcCellPosX(index), cell->AnchoredPosition().y});
  }
}

void GRoleListView::CalcAndSetCellsSblingIndex() {
  if (appearIndexes.empty()) return;
  std::vector<std::pair<int, Ref<Element>>> cellRTListForSort(cellRTDict.begin(), cellRTDict.end());
  std::ranges::sort(cellRTListForSort, {}, [](const auto& entry) { return entry.first; });
  // Sent to the front in rising order, the last one ends up first: 3, 4, 5 become 5, 4, 3.
  for (const auto& [index, cell] : cellRTListForSort) cell->GetNode().SetSiblingIndex(0);
}

float GRoleListView::CalcCellPosX(int index) {
  const float x = pivotOffsetX + paddingLeft + (cellTemplate->Width() + spacingX) * static_cast<float>(index);
  EngineLog::Info(Format("index, cellPosX{0},{1}", index, x));
  return x;
}

Ref<Element> GRoleListView::GetOrCreateCell(int /*index*/) {
  Ref<Element> cell;
  if (unUseCellRTStack.empty()) {
    cell = cellTemplate->GetNode().Instantiate(contentRT->GetNode())->GetComponent<Element>();
    AnchorLeft(*cell);
  } else {
    cell = unUseCellRTStack.back();
    unUseCellRTStack.pop_back();
  }
  cell->GetNode().SetActive(true);
  return cell;
}

void GRoleListView::UpdateCells(const std::function<void(int, Ref<Element>)>& onCellUpdate) {
  const auto cells = cellRTDict;  // The callback may lay the list out again.
  for (const auto& [index, cell] : cells) onCellUpdate(index, cell);
}

}  // namespace Pellix
