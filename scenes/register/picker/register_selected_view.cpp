/*
 * Fills the cells of the preset row and decides at which end the row rests. Cells are filled from
 * the stored models, atlas and selection, both when they appear and when ShowSelection or
 * SetModels refreshes them. A tap goes from the cell through OnCellTapped to the owner's handler,
 * and the end of a drag also moves the page dots.
 */
#include "scenes/register/picker/register_selected_view.h"

namespace Kivo {
namespace {

/// The end, 0 or 1, at which the row rests after a drag between two normalised positions.
int RestingEnd(float from, float to) {
  constexpr float SLIP = 0.01f;  // A drag that goes no further turns no page.
  // Back from 1 to 0.7 rests at 0, while 1 to 0.995 is within the slip and returns to 1.
  if (to < from) return to < 0 || from - to > SLIP ? 0 : 1;
  // Forward from 0 to 0.3 rests at 1, while 0 to 0.005 returns to 0.
  return to > 1 || to - from > SLIP ? 1 : 0;
}

}  // namespace

void RegisterSelectedView::OnCreate() {
  GRoleListView::OnCreate();
  gScrollRect = GetNode().GetComponent<GRoleScrollRect>();
  gScrollRect->OnScrollBegin().Add(this, [this](Vec2 position) { OnScrollBegin(position); });
  gScrollRect->OnScrollEnd().Add(this, [this](Vec2 position) { OnScrollEnd(position); });
}

void RegisterSelectedView::SetModels(RegisterSelectedModels models, std::shared_ptr<SpriteAtlas> spriteAtlas,
                                     int selectedIndex, Ref<RegisterInspectView> inspectView,
                                     std::function<void(int index)> onCellClicked) {
  m_models = std::move(models);
  m_spriteAtlas = std::move(spriteAtlas);
  m_selectedIndex = selectedIndex;
  m_inspectView = std::move(inspectView);
  m_onCellClicked = std::move(onCellClicked);
  placeholder->SetActive(false);
  // The models are stored and counted before the layout, since any cell that is filled from here
  // on looks up its model by index.
  cellCount = static_cast<int>(m_models.size());
  LayOut();
  ForceUpdateAllCells();
}

void RegisterSelectedView::ShowSelection(int selectedIndex, bool isLoading) {
  m_selectedIndex = selectedIndex;
  m_isLoading = isLoading;
  ForceUpdateAllCells();
}

void RegisterSelectedView::AppearCells() {
  GRoleListView::AppearCells();
  // Only the cells that have just come into view need filling here.
  for (const int index : appearIndexes) FillCell(index, cellRTDict.at(index));
}

void RegisterSelectedView::ForceUpdateAllCells() {
  UpdateCells([this](int index, const Ref<Element>& element) { FillCell(index, element); });
}

void RegisterSelectedView::FillCell(int index, const Ref<Element>& element) {
  RegisterSelectedCell& cell = *element->GetNode().GetComponent<RegisterSelectedCell>();
  // The tap is routed through this view and not straight to the handler, so that m_canChangePart
  // is read at the moment of the tap.
  cell.SetModel(m_models.at(index), m_spriteAtlas.get(), index, m_selectedIndex,
                [this](int tapped) { OnCellTapped(tapped); });
  cell.UpdateIsLoading(m_isLoading && index == m_selectedIndex);
}

void RegisterSelectedView::OnCellTapped(int index) {
  if (m_canChangePart) CallIfSet(m_onCellClicked, index);
}

void RegisterSelectedView::OnScrollEnd(Vec2 position) {
  if (!m_inspectView) return;  // The row is still empty.
  const int end = RestingEnd(m_beginX, position.x);
  gScrollRect->ScrollToPosition(position.x, static_cast<float>(end));
  m_inspectView->SetIndex(end);
}

}  // namespace Kivo
