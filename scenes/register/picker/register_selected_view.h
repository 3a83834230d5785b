// The picker's row of presets. It sits beside a GRoleScrollRect, and comes to rest only at its left or its right end.
#pragma once

#include <memory>

#include "kit/lists/grole_list_view.h"
#include "kit/lists/grole_scroll_rect.h"
#include "scenes/register/picker/register_inspect_view.h"
#include "scenes/register/picker/register_selected_cell.h"

namespace Kivo {

class RegisterSelectedView : public GRoleListView {
public:
  /// Shown until there are presets.
  Ref<Node> placeholder;

  /// The atlas may be null.
  void SetModels(RegisterSelectedModels models, std::shared_ptr<SpriteAtlas> spriteAtlas, int selectedIndex,
                 Ref<RegisterInspectView> inspectView, std::function<void(int index)> onCellClicked);
  /// Marks one cell as selected and, while its outfit is on the way, as loading.
  void ShowSelection(int selectedIndex, bool isLoading);
  /// While it is false, taps are ignored.
  void SetCanChangePart(bool canChangePart) { m_canChangePart = canChangePart; }

protected:
  void OnCreate() override;
  void AppearCells() override;

private:
  void ForceUpdateAllCells();
  void FillCell(int index, const Ref<Element>& element);
  void OnCellTapped(int index);
  void OnScrollBegin(Vec2 position) { m_beginX = position.x; }
  void OnScrollEnd(Vec2 position);

  RegisterSelectedModels m_models;
  std::shared_ptr<SpriteAtlas> m_spriteAtlas;
  int m_selectedIndex = 0;
  bool m_isLoading = false;
  Ref<RegisterInspectView> m_inspectView;
  std::function<void(int index)> m_onCellClicked;
  bool m_canChangePart = true;

  Ref<GRoleScrollRect> gScrollRect;
  /// Where the last drag began.
  float m_beginX = 0;
};

}  // namespace Kivo
