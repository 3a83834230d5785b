/*
 * Makes a drawn switch follow a Toggle. OnCreate takes the laid-out position and colours as the
 * off state and listens to the toggle; each change then goes through OnSwitch, which starts the
 * tweens, sets the label and calls the callback.
 */
#include "scenes/room/switch_toggle_handle.h"

#include "engine/motion/tween.h"

namespace Kivo {

void SwitchToggleHandle::OnCreate() {
  toggle = GetNode().GetComponent<Toggle>();
  if (!uiHandleRectTransform) return;
  // The layout has to show the off place even if the toggle starts on. On is its negation: (-20,
  // 0) becomes (20, 0).
  handlePosition = uiHandleRectTransform->AnchoredPosition();
  handleImage = uiHandleRectTransform->GetNode().GetComponent<Graphic>();
  if (const Ref<Node> track = uiHandleRectTransform->GetNode().Parent())
    backgroundImage = track->GetComponent<Graphic>();
  if (backgroundImage) backgroundDefaultColor = backgroundImage->GetColor();
  if (handleImage) handleDefaultColor = handleImage->GetColor();
  if (!toggle) return;
  m_listener = toggle->onValueChanged.Add(this, [this](bool on) { OnSwitch(on); });
  OnSwitch(toggle->IsOn());
}

void SwitchToggleHandle::OnDestroy() {
  if (toggle) toggle->onValueChanged.Remove(m_listener);
  m_OnSwitchChange = nullptr;
}

// A callback set before OnCreate is kept and gets its first call when OnCreate applies the
// toggle's value.
void SwitchToggleHandle::SetSwitchChangeCallback(std::function<void(bool)> onSwitchChange) {
  m_OnSwitchChange = std::move(onSwitchChange);
  if (toggle) OnSwitch(toggle->IsOn());
}

void SwitchToggleHandle::OnSwitch(bool on) {
  if (uiHandleRectTransform) {
    // Ends a slide still running, so a quick second flip starts from where the handle is.
    Tween::KillAll(uiHandleRectTransform);
    const Ref<Element> handle = uiHandleRectTransform;
    Tween::Value(handle, handle->AnchoredPosition(), on ? -handlePosition : handlePosition, SECONDS,
                 [handle](Vec2 position) { handle->SetAnchoredPosition(position); })
        .Eased(Ease::InOutBack);
  }
  if (backgroundImage) {
    Tween::KillAll(backgroundImage);
    const Ref<Graphic> track = backgroundImage;
    Tween::Value(track, track->GetColor(), on ? backgroundActiveColor : backgroundDefaultColor, SECONDS,
                 [track](Color color) { track->SetColor(color); });
  }
  if (textMesh) textMesh->SetText(on ? ON_TEXT : OFF_TEXT);
  CallIfSet(m_OnSwitchChange, on);
}

}  // namespace Kivo
