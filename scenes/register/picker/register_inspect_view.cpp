/*
 * Colours the page dots, and for one kind of view also makes and places them. Both views fill the
 * shared list of cells in SetModels, and the base class then darkens the cell whose position
 * equals the current index.
 */
#include "scenes/register/picker/register_inspect_view.h"

#include "engine/core/format.h"
#include "engine/ui/scroll_view.h"

namespace Kivo {

void RegisterInspectCell::SetActive(bool isActive) {
  m_image->SetColor(isActive ? Color::Black() : Color::Hex(0xa6a6a6));
}

void PageDots::SetIndex(int index) {
  m_currentIndex = index;
  RefreshCell();
}

void PageDots::RefreshCell() {
  // An index beyond the dots leaves them all grey.
  for (int index = 0; const auto& cell : m_cells) cell->SetActive(index++ == m_currentIndex);
}

void RegisterInspectView::SetModels(int /*count*/) {
  m_cells = m_group->GetNode().FindComponents<RegisterInspectCell>();
  RefreshCell();
}

void RegisterInspectViewNew::OnCreate() {
  contentRT = GetNode().GetComponent<ScrollView>()->content;
  pivotOffsetX = cellTemplate->Pivot().x * cellTemplate->Width();
}

void RegisterInspectViewNew::SetModels(int count) {
  for (const auto& cell : std::exchange(m_cells, {})) cell->GetNode().Destroy();
  // There is no gap after the last dot. With a width of 10, a spacing of 12 and 3 dots this gives
  // 22 * 3 - 12 = 54, and in a view 100 wide a padding of 23.
  const float contentWidth = (cellTemplate->Width() + spacingX) * static_cast<float>(count) - spacingX;
  padding = (GetNode().GetComponent<Element>()->Width() - contentWidth) / 2;

  for (int index = 0; index < count; ++index) {
    const Ref<Node> dot = cellTemplate->GetNode().Instantiate(contentRT->GetNode());
    Element& element = *dot->GetComponent<Element>();
    // Anchored to the left edge, because CalcCellPosX counts from there: with a centred pivot the
    // dots above stand at 28, 50 and 72.
    element.SetAnchors({0, element.AnchorMin().y}, {0, element.AnchorMax().y});
    element.SetAnchoredPosition({CalcCellPosX(index), element.AnchoredPosition().y});
    dot->SetActive(true);
    m_cells.push_back(dot->GetComponent<RegisterInspectCell>());
  }
}

float RegisterInspectViewNew::CalcCellPosX(int index) const {
  const float x = pivotOffsetX + padding + (cellTemplate->Width() + spacingX) * static_cast<float>(index);
  EngineLog::Info(Format("index, cellPosX{0},{1}", index, x));
  return x;
}

}  // namespace Kivo
