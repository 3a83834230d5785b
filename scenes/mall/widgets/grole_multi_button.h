// A button that tells a tap, a double tap and a long press apart, for cells that a finger may hold. A press held for
// longer than `my_longPressTime` seconds of game time raises `onLongPress` once, in the first frame past it, and the
// tap that ends it raises nothing. A tap raises `onClick`, the second of a quick pair `OnDoubleClick`, and a third
// nothing. Releasing or leaving the button earlier keeps the long press from coming. Main thread only.
#pragma once

#include "engine/ui/control.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleMultiButton : public Control, public ClickHandler {
public:
  Event<> onClick;
  Event<> onLongPress;
  Event<> OnDoubleClick;
  float my_longPressTime = 0.6f;

  /// Raises `onClick` when the button is active and interactable.
  void Press();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

protected:
  void OnFrame() override { CheckIsLongPress(); }

private:
  void CheckIsLongPress();

  bool my_isStartPress = false;
  double my_curPointDownTime = 0;
  bool my_longPressTrigger = false;
};

}  // namespace Pellix
