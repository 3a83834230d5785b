// The mall's text tabs: those of the outfit page's bar, of the eye editor and of the face-shape panel. A tab shows
// whether it is the selected one and reports a tap by its index; its owner decides.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleTextTabCell : public Component, public ClickHandler {
public:
  Ref<Label> text;
  Ref<Button> button;

  void UpdateSelectedIndex(int selectedIndex) {
    m_selectedIndex = selectedIndex;
    DrawSelection();
  }

  /// Reports the tab's index, if a callback is set.
  void OnClick(const PointerEvent& event) override;

  int Index() const { return m_index; }

protected:
  void Init(int index, int selectedIndex, std::function<void(int)> onCellClicked);
  bool IsSelected() const { return m_index == m_selectedIndex; }
  /// Black text, faint while the tab is not selected, bold while it is when `bold`.
  void DrawText(bool bold) const;
  virtual void DrawSelection() = 0;

  int m_index = 0;
  int m_selectedIndex = 0;
  std::function<void(int)> m_onCellClicked;
};

/// A tab of the outfit page: a line below it while selected.
class GRoleOOTDTopBarCell : public GRoleTextTabCell {
public:
  Ref<Node> selectedLine;

  void InitOOTDTopBarCell(int index, int selectedIndex, std::function<void(int)> onCellClicked) {
    Init(index, selectedIndex, std::move(onCellClicked));
  }

protected:
  void DrawSelection() override;
};

/// A tab of the eye editor: eye 0, pupil 1, make-up 2.
class GRoleFaceEyeTopBarCell : public GRoleTextTabCell {
public:
  void InitEyeTopBarCell(int index, int selectedIndex, std::function<void(int)> onCellClicked) {
    Init(index, selectedIndex, std::move(onCellClicked));
  }

protected:
  void DrawSelection() override { DrawText(true); }
};

/// A group of the face-shape panel's sliders; its weight is the scene's.
class GRoleShapeTopBarCell : public GRoleTextTabCell {
public:
  void InitShapeTopBarCell(std::string name, int index, int selectedIndex, std::function<void(int)> onCellClicked);

protected:
  void OnStart() override { DrawSelection(); }
  void DrawSelection() override { DrawText(false); }
};

/// The outfit page's bar: own outfits 0, official ones 1, private ones 2.
class GRoleOOTDTopBarView : public Component {
public:
  Ref<GRoleOOTDTopBarCell> m_myCell;
  Ref<GRoleOOTDTopBarCell> m_officialCell;
  Ref<GRoleOOTDTopBarCell> m_privateCell;

  /// Reports nothing.
  void InitOOTDTopBarView(std::function<void(int)> onTopBarClicked);
  /// Sets the selection and reports it.
  void SetTabIndex(int tabIndex);
  void RefreshUI();

  int SelectedIndex() const { return m_selectedIndex; }

private:
  int m_selectedIndex = 0;
  std::function<void(int)> m_onTopBarClicked;
};

}  // namespace Pellix
