// A button that tells a tap, a double tap and a long press apart, for the outfit cells. A press held for more than
// `my_longPressTime` seconds of frame time raises `onLongPress` once, and the tap that ends it raises nothing; a second
// quick tap raises `OnDoubleClick` rather than `onClick`, and a third nothing. Its looks are the control's.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleMultiButton : public Control, public ClickHandler {
public:
  Event<> onClick;
  Event<> onLongPress;
  Event<> OnDoubleClick;

  /// Raises `onClick` when the button is live and interactable.
  void Press();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  /// Like a plain tap, this does not ask whether the button is interactable.
  void OnClick(const PointerEvent& event) override;

  float my_longPressTime = 0.6f;

protected:
  void OnFrame() override { CheckIsLongPress(); }

private:
  void CheckIsLongPress();

  bool my_isStartPress = false;
  double my_curPointDownTime = 0;
  bool my_longPressTrigger = false;
};

}  // namespace Pellix
