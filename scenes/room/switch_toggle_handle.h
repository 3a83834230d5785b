// An animated on/off switch beside a toggle: its handle slides across, its track changes colour and its label says
// which way the users' information is shown. The handle's parent is the track.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "runtime/namespaces.h"

namespace Kivo {

class SwitchToggleHandle : public Component {
public:
  static constexpr float SECONDS = 0.4f;
  static constexpr char ON_TEXT[] = "展示双人信息";
  static constexpr char OFF_TEXT[] = "隐藏用户信息";

  /// Called with every new value; applies the toggle's present one at once.
  void SetSwitchChangeCallback(std::function<void(bool)> onSwitchChange);

  Ref<Element> uiHandleRectTransform;
  Color backgroundActiveColor;
  Color handleActiveColor;
  Ref<Label> textMesh;

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnSwitch(bool on);

  Ref<Graphic> backgroundImage;
  Ref<Graphic> handleImage;
  Color backgroundDefaultColor;
  Color handleDefaultColor;
  Ref<Toggle> toggle;
  Vec2 handlePosition{0};
  std::function<void(bool)> m_OnSwitchChange;
  ListenerToken m_listener;
};

}  // namespace Kivo
