// Sits on the profile page's touch surface, and tells the host of taps. A finger that drags is turning the character.
#pragma once

#include "engine/input/pointer.h"
#include "runtime/bridge/native_bridge.h"

namespace Kivo {

class UserCenterEventHandler : public Component, public PressHandler, public DragHandler {
public:
  void OnPointerDown(const PointerEvent&) override { _validTapEvent = true; }
  void OnDrag(const PointerEvent&) override { _validTapEvent = false; }
  void OnPointerUp(const PointerEvent&) override {
    if (_validTapEvent) NativeBridge::Call("UserCenterModule", "onTapEvent");
  }

private:
  bool _validTapEvent = false;
};

}  // namespace Kivo
