// The icon tab bars of the clothes and face pages: a row of icon tabs, recycled as it scrolls. A bar reports the
// selected index when a tab is tapped and when its owner sets it; the cells appear at the list's next layout.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/picture.h"
#include "kit/lists/grole_list_view.h"
#include "scenes/mall/tab_records.h"

namespace Pellix {

/// One icon tab. `Model` is GRoleDIYTopBarModel or GRoleFaceTopBarModel.
template <class Model>
class GRoleIconTopBarCell : public Component, public ClickHandler {
public:
  // Two pictures, one for each state: a change of selection only enables one and disables the
  // other, and no sprite has to be looked up again.
  Ref<SpriteView> defaultImage;
  Ref<SpriteView> selectedImage;
  Ref<Control> button;

  // Sets everything that depends on the index, because a recycled cell may still hold the icons,
  // index and callback of another tab.
  void SetModel(std::shared_ptr<SpriteAtlas> iconAtlas, const Model& model, int index, int selectedIndex,
                std::function<void(int index)> onCellClicked) {
    m_iconAtlas = std::move(iconAtlas);
    m_model = model;
    m_index = index;
    m_onCellClicked = std::move(onCellClicked);
    if (m_iconAtlas) {
      if (defaultImage) defaultImage->SetSprite(m_iconAtlas->GetSprite(m_model.defaultIconName));
      if (selectedImage) selectedImage->SetSprite(m_iconAtlas->GetSprite(m_model.selectedIconName));
    }
    // Comes after m_index is set, since the mark is the result of comparing the two indexes.
    UpdateSelectedIndex(selectedIndex);
  }

  // With m_index 2, a selectedIndex of 2 shows the selected picture and hides the default one; a
  // selectedIndex of 3 does the reverse.
  void UpdateSelectedIndex(int selectedIndex) {
    m_selectedIndex = selectedIndex;
    if (defaultImage) defaultImage->SetEnabled(m_index != m_selectedIndex);
    if (selectedImage) selectedImage->SetEnabled(m_index == m_selectedIndex);
  }

  // Only reports the tap. The cell's own mark changes when the bar calls UpdateSelectedIndex, so
  // the bar stays the one place that decides the selection.
  void OnClick(const PointerEvent& /*event*/) override { CallIfSet(m_onCellClicked, m_index); }

private:
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
  Model m_model;
  std::function<void(int index)> m_onCellClicked;
  int m_index = 0;
  int m_selectedIndex = 0;
};

// The bar owns the selection, and its cells hold copies that are renewed in two ways: RefreshUI
// updates the cells now in cellRTDict, and AppearCells gives the current index to those that
// scroll in later.
template <class Model>
class GRoleIconTopBarView : public GRoleListView {
public:
  using Cell = GRoleIconTopBarCell<Model>;

  /// Neither lays out nor reports: the cells come at the list's next layout.
  void SetModels(int defaultIndex, std::shared_ptr<SpriteAtlas> iconAtlas, std::vector<Model> models,
                 std::function<void(int index)> onTopBarClicked) {
    // The default index is stored as it comes and the owner is not told of it; an owner that needs
    // its callback run calls SetTabIndex afterwards.
    m_selectedIndex = defaultIndex;
    m_iconAtlas = std::move(iconAtlas);
    m_models = std::move(models);
    m_onTopBarClicked = std::move(onTopBarClicked);
    // The list works from cellCount, so it has to be renewed together with the models, and before
    // the layout below.
    cellCount = static_cast<int>(m_models.size());
    // A bar that is already live is laid out at once; otherwise the models just wait for a later
    // layout.
    if (IsLive()) LayOut();
  }

  /// Sets the selection and reports it.
  void SetTabIndex(int tabIndex) {
    m_selectedIndex = tabIndex;
    RefreshUI();
  }

  /// Reports the selection to the owner, and marks it.
  void RefreshUI() {
    // The owner is told first, and also when the index is the same as before: tapping the selected
    // tab reports it again.
    CallIfSet(m_onTopBarClicked, m_selectedIndex);
    // Tabs that are scrolled out have no cell here and need none. If tab 4 is chosen while tab 0
    // is out of sight, tab 0 receives 4 when it appears and so shows its default icon.
    for (const auto& [index, element] : cellRTDict) {
      if (const Ref<Cell> cell = element->GetNode().template GetComponent<Cell>()) {
        cell->UpdateSelectedIndex(m_selectedIndex);
      }
    }
  }

  int SelectedIndex() const { return m_selectedIndex; }

protected:
  void AppearCells() override {
    GRoleListView::AppearCells();
    for (const int index : appearIndexes) {
      // Skips an index that has no model, such as 8 when there are 8 models, whose last index is
      // 7.
      if (index < 0 || index >= static_cast<int>(m_models.size())) continue;
      const Ref<Cell> cell = cellRTDict.at(index)->GetNode().template GetComponent<Cell>();
      if (!cell) continue;
      // The cell keeps this callback after the call ends, hence Guarded with the bar. It stores
      // the tapped index before RefreshUI, which reports and marks whatever m_selectedIndex holds.
      cell->SetModel(m_iconAtlas, m_models[index], index, m_selectedIndex, Guarded(this, [this](int tapped) {
                       m_selectedIndex = tapped;
                       RefreshUI();
                     }));
    }
  }

private:
  std::vector<Model> m_models;
  int m_selectedIndex = 0;
  std::function<void(int index)> m_onTopBarClicked;
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
};

using GRoleDIYTopBarCell = GRoleIconTopBarCell<GRoleDIYTopBarModel>;
using GRoleFaceTopBarCell = GRoleIconTopBarCell<GRoleFaceTopBarModel>;

// Adds no state of its own: it fixes the model type and gives SetModels a name for this bar, so a
// change in behaviour belongs in the template, where it reaches both bars.
class GRoleDIYTopBarView : public GRoleIconTopBarView<GRoleDIYTopBarModel> {
public:
  void SetDIYTopBarModels(int defaultIndex, std::shared_ptr<SpriteAtlas> iconAtlas,
                          std::vector<GRoleDIYTopBarModel> diyTopBarModels,
                          std::function<void(int index)> onTopBarClicked) {
    SetModels(defaultIndex, std::move(iconAtlas), std::move(diyTopBarModels), std::move(onTopBarClicked));
  }
};

class GRoleFaceTopBarView : public GRoleIconTopBarView<GRoleFaceTopBarModel> {
public:
  void SetFaceTopBarModels(int defaultIndex, std::shared_ptr<SpriteAtlas> iconAtlas,
                           std::vector<GRoleFaceTopBarModel> faceTopBarModels,
                           std::function<void(int index)> onTopBarClicked) {
    SetModels(defaultIndex, std::move(iconAtlas), std::move(faceTopBarModels), std::move(onTopBarClicked));
  }
};

}  // namespace Pellix
