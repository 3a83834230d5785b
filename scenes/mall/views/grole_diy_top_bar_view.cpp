/*
 * Fills the icon tabs of a bar and keeps their marks in step with one selected index. The view
 * holds the index and the models; cells get copies when they appear. A tap goes from the cell's
 * callback to the view, which stores the index, tells the owner and then updates the cells it has
 * out.
 */
#include "scenes/mall/views/grole_diy_top_bar_view.h"

namespace Pellix {

void GRoleDIYTopBarCell::SetDIYTopBarModel(std::shared_ptr<SpriteAtlas> iconAtlas,
                                           const GRoleDIYTopBarModel& diyTopBarModel, int index, int selectedIndex,
                                           std::function<void(int index)> onCellClicked) {
  m_iconAtlas = std::move(iconAtlas);
  m_diyTopBarModel = diyTopBarModel;
  m_index = index;
  m_onCellClicked = std::move(onCellClicked);
  // Without an atlas the icons keep their sprites, but the selection below is still applied.
  if (m_iconAtlas) {
    if (defaultImage) defaultImage->SetSprite(m_iconAtlas->GetSprite(m_diyTopBarModel.defaultIconName));
    if (selectedImage) selectedImage->SetSprite(m_iconAtlas->GetSprite(m_diyTopBarModel.selectedIconName));
  }
  UpdateSelectedIndex(selectedIndex);
}

void GRoleDIYTopBarCell::UpdateSelectedIndex(int selectedIndex) {
  m_selectedIndex = selectedIndex;
  if (defaultImage) defaultImage->SetEnabled(m_index != m_selectedIndex);
  if (selectedImage) selectedImage->SetEnabled(m_index == m_selectedIndex);
}

void GRoleDIYTopBarCell::OnClick(const PointerEvent& /*event*/) { CallIfSet(m_onCellClicked, m_index); }

void GRoleDIYTopBarView::SetDIYTopBarModels(int defaultIndex, std::shared_ptr<SpriteAtlas> iconAtlas,
                                            std::vector<GRoleDIYTopBarModel> diyTopBarModels,
                                            std::function<void(int index)> onTopBarClicked) {
  m_selectedIndex = defaultIndex;
  m_iconAtlas = std::move(iconAtlas);
  m_diyTopBarModels = std::move(diyTopBarModels);
  m_onTopBarClicked = std::move(onTopBarClicked);
  cellCount = static_cast<int>(m_diyTopBarModels.size());
  if (IsLive()) LayOut();
}

void GRoleDIYTopBarView::AppearCells() {
  // The base call comes first, as the loop reads the cells by index from cellRTDict, and at()
  // throws for an index that has none.
  GRoleListView::AppearCells();
  for (const int index : appearIndexes) {
    if (index < 0 || index >= static_cast<int>(m_diyTopBarModels.size())) continue;
    const Ref<GRoleDIYTopBarCell> cell = cellRTDict.at(index)->GetNode().GetComponent<GRoleDIYTopBarCell>();
    if (!cell) continue;
    cell->SetDIYTopBarModel(m_iconAtlas, m_diyTopBarModels[index], index, m_selectedIndex,
                            Guarded(this, [this](int tapped) {
                              m_selectedIndex = tapped;
                              RefreshUI();
                            }));
  }
}

void GRoleDIYTopBarView::RefreshUI() {
  // Called through a copy, so the function stays alive even if the owner replaces the stored one
  // by setting new models during the call.
  const auto callback = m_onTopBarClicked;
  if (callback) callback(m_selectedIndex);
  // Runs after the callback and reads the member again, so a selection that the owner changed
  // meanwhile is the one marked.
  for (const auto& [index, element] : cellRTDict) {
    if (const Ref<GRoleDIYTopBarCell> cell = element->GetNode().GetComponent<GRoleDIYTopBarCell>()) {
      cell->UpdateSelectedIndex(m_selectedIndex);
    }
  }
}

void GRoleDIYTopBarView::SetTabIndex(int tabIndex) {
  m_selectedIndex = tabIndex;
  RefreshUI();
}

}  // namespace Pellix
