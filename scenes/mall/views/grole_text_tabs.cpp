/*
 * Draws text tabs and carries a tap from a cell to its bar, which stores the index, reports it and
 * then passes the selection to the cells. A cell is selected when its own index equals the one
 * passed to it.
 */
#include "scenes/mall/views/grole_text_tabs.h"

namespace Pellix {

void GRoleTextTabCell::Init(int index, int selectedIndex, std::function<void(int)> onCellClicked) {
  m_index = index;
  m_onCellClicked = std::move(onCellClicked);
  // Comes after m_index is set, as it draws at once and compares the two.
  UpdateSelectedIndex(selectedIndex);
}

void GRoleTextTabCell::OnClick(const PointerEvent& /*event*/) { CallIfSet(m_onCellClicked, m_index); }

void GRoleTextTabCell::DrawText(bool bold) const {
  if (!text) return;
  text->SetColor(Color(0, 0, 0, IsSelected() ? 1 : 0.6f));
  if (!bold) return;
  // A changed copy, so the style's other settings stay.
  TextStyle style = text->Style();
  style.bold = IsSelected();
  text->SetStyle(style);
}

void GRoleOOTDTopBarCell::DrawSelection() {
  if (selectedLine) selectedLine->SetActive(IsSelected());
  DrawText(true);
}

void GRoleShapeTopBarCell::InitShapeTopBarCell(std::string name, int index, int selectedIndex,
                                               std::function<void(int)> onCellClicked) {
  if (text) text->SetText(std::move(name));
  Init(index, selectedIndex, std::move(onCellClicked));
}

void GRoleOOTDTopBarView::InitOOTDTopBarView(std::function<void(int)> onTopBarClicked) {
  m_onTopBarClicked = std::move(onTopBarClicked);
  int index = 0;
  for (const Ref<GRoleOOTDTopBarCell>& cell : {m_myCell, m_officialCell, m_privateCell}) {
    // Counts missing cells too: without m_officialCell, m_privateCell still gets 2.
    const int own = index++;
    if (!cell) continue;
    cell->InitOOTDTopBarCell(own, m_selectedIndex, Guarded(this, [this, own](int) {
                               m_selectedIndex = own;
                               RefreshUI();
                             }));
  }
}

void GRoleOOTDTopBarView::SetTabIndex(int tabIndex) {
  m_selectedIndex = tabIndex;
  RefreshUI();
}

// Reports as well as draws, so a callback must not call it or SetTabIndex on every report. The
// loop reads m_selectedIndex after the callback, and so draws a selection changed there.
void GRoleOOTDTopBarView::RefreshUI() {
  CallIfSet(m_onTopBarClicked, m_selectedIndex);
  for (const Ref<GRoleOOTDTopBarCell>& cell : {m_myCell, m_officialCell, m_privateCell}) {
    if (cell) cell->UpdateSelectedIndex(m_selectedIndex);
  }
}

}  // namespace Pellix
