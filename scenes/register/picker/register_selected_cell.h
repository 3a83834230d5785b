// One preset in the picker's row. The row recycles it, so it may stand for another from one moment to the next.
#pragma once

#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/picture.h"
#include "runtime/namespaces.h"
#include "scenes/register/register_utils.h"

namespace Kivo {

class RegisterSelectedCell : public Component, public ClickHandler {
public:
  Ref<Node> selectedBg;
  /// Disabled until there is an icon to show.
  Ref<SpriteView> iconImage;
  /// May be none.
  Ref<Node> loading;
  /// Gives it its pressed look.
  Ref<Control> button;

  /// Without an atlas it has no icon, and works all the same.
  void SetModel(const RegisterSelectedModel& model, const SpriteAtlas* spriteAtlas, int index, int selectedIndex,
                std::function<void(int index)> onCellClicked);
  void UpdateSelectedIndex(int selectedIndex) { selectedBg->SetActive(selectedIndex == m_index); }
  void UpdateIsLoading(bool isLoading);

  void OnClick(const PointerEvent& /*event*/) override { CallIfSet(m_onCellClicked, m_index); }

private:
  int m_index = 0;
  std::function<void(int index)> m_onCellClicked;
};

}  // namespace Kivo
