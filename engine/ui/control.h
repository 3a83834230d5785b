// Buttons and toggles, and the base that gives every control its normal, pressed and disabled looks. A control is hit
// through the graphics on and below its node. The copy of a control has no listeners: add them in OnCreate or later.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace Velmor {

class Control : public Component, public PressHandler {
public:
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable);

  /// The graphic that shows the state by its tint; may be none.
  Ref<Graphic> face;
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{1, 1, 1, 0.4f};
  /// In unscaled seconds.
  float fadeDuration = 0.1f;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Fades to the look of a pressed control, or back.
  void ShowPressed(bool pressed);

private:
  Color StateTint() const;
  Routine Fade();

  bool m_interactable = true;
  bool m_pressed = false;
  NotCopied<RoutineHandle> m_fade;
};

class Button : public Control, public ClickHandler {
public:
  Event<> onClick;

  void OnClick(const PointerEvent& event) override;
};

class Toggle : public Control, public ClickHandler {
public:
  bool IsOn() const { return m_on; }
  /// Raises `onValueChanged` when that is a change.
  void SetOn(bool on);

  /// Active while the toggle is on; may be none.
  Ref<Node> mark;
  Event<bool> onValueChanged;

  void OnClick(const PointerEvent& event) override;

protected:
  void OnEnable() override;

private:
  bool m_on = false;
};

}  // namespace Velmor
