// The clothes page's tab bar: a row of icon tabs, recycled as it scrolls. It reports the selected index when a tab is
// tapped and when its owner sets it.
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

class GRoleDIYTopBarCell : public Component, public ClickHandler {
public:
  Ref<SpriteView> defaultImage;
  Ref<SpriteView> selectedImage;
  Ref<Control> button;

  void SetDIYTopBarModel(std::shared_ptr<SpriteAtlas> iconAtlas, const GRoleDIYTopBarModel& diyTopBarModel, int index,
                         int selectedIndex, std::function<void(int index)> onCellClicked);
  void UpdateSelectedIndex(int selectedIndex);

  void OnClick(const PointerEvent& event) override;

private:
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
  GRoleDIYTopBarModel m_diyTopBarModel;
  std::function<void(int index)> m_onCellClicked;
  int m_index = 0;
  int m_selectedIndex = 0;
};

class GRoleDIYTopBarView : public GRoleListView {
public:
  /// Neither lays out nor reports: the cells come at the list's next layout.
  void SetDIYTopBarModels(int defaultIndex, std::shared_ptr<SpriteAtlas> iconAtlas,
                          std::vector<GRoleDIYTopBarModel> diyTopBarModels,
                          std::function<void(int index)> onTopBarClicked);
  /// Sets the selection and reports it.
  void SetTabIndex(int tabIndex);
  void RefreshUI();

  int SelectedIndex() const { return m_selectedIndex; }

protected:
  void AppearCells() override;

private:
  std::vector<GRoleDIYTopBarModel> m_diyTopBarModels;
  int m_selectedIndex = 0;
  std::function<void(int index)> m_onTopBarClicked;
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
};

}  // namespace Pellix
