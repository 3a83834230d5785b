// Three small behaviours that the mall puts on its own nodes: a press look for buttons, a spinner, and an overlay
// that lets taps through to the buttons under it.
#pragma once

#include "engine/input/pointer.h"
#include "engine/motion/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "runtime/namespaces.h"

namespace Pellix {

/// On a node with a button: while the enabled button is pressed its picture and its text are at alpha 0.8.
class GRoleButton : public Component, public PressHandler {
public:
  /// Either may be none.
  Ref<Graphic> bgImage;
  Ref<Label> text;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

private:
  bool HasEnabledButton() const;
  void SetAlpha(float alpha) const;
};

}  // namespace Pellix

namespace Kivo {

/// Turns its picture clockwise, once a second, while it is enabled.
class GRoleLoadingView : public Component {
public:
  /// May be none.
  Ref<Element> loadingUI;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  NotCopied<Tween> m_spin;
};

}  // namespace Kivo

namespace Pellix {

/// On an overlay that must not keep the buttons below it from working: a press, a release and a click on it go on, once
/// each, to the nearest active button beneath.
class GRolePassMouseEvent : public Component, public PressHandler, public ClickHandler {
public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

private:
  template <class Handler>
  void PassEvent(const PointerEvent& data, void (Handler::*function)(const PointerEvent&)) const;
};

}  // namespace Pellix
