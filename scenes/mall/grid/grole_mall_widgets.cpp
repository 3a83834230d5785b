/*
 * Dims a pressed button, passes pointer events through an overlay and spins a loading picture. The
 * three behaviours share no state; each works on its own node or the views it is given.
 */
#include "scenes/mall/grid/grole_mall_widgets.h"

#include "engine/core/node.h"

namespace Pellix {

// Looked up at each event, so a button disabled since the last one counts at once. A node without
// a button gives false.
bool GRoleButton::HasEnabledButton() const {
  const Ref<Button> button = GetNode().GetComponent<Button>();
  return button && button->IsEnabled() && button->IsInteractable();
}

void GRoleButton::SetAlpha(float alpha) const {
  if (bgImage) bgImage->SetAlpha(alpha);
  if (text) text->SetAlpha(alpha);
}

void GRoleButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (GetNode().IsActive() && HasEnabledButton()) SetAlpha(0.8f);
}

void GRoleButton::OnPointerUp(const PointerEvent& /*event*/) {
  if (HasEnabledButton()) SetAlpha(1);
}

template <class Handler>
void GRolePassMouseEvent::PassEvent(const PointerEvent& data, void (Handler::*function)(const PointerEvent&)) const {
  for (const PointerHit& hit : HitsAt(data.position)) {
    const Ref<Node>& node = hit.node;
    // Passes over the node that was hit and whatever lies inside the overlay, as sending the event
    // back there could bring it here again.
    if (!node || node == data.hit.node || node->IsInside(GetNode()) || !node->IsActive()) continue;
    if (!node->GetComponent<Button>()) continue;
    return SendPointerEvent(node, function, data);
  }
}

void GRolePassMouseEvent::OnPointerDown(const PointerEvent& event) { PassEvent(event, &PressHandler::OnPointerDown); }

void GRolePassMouseEvent::OnPointerUp(const PointerEvent& event) { PassEvent(event, &PressHandler::OnPointerUp); }

// Once, as a click: a button beneath acts once a tap.
void GRolePassMouseEvent::OnClick(const PointerEvent& event) { PassEvent(event, &ClickHandler::OnClick); }

}  // namespace Pellix

namespace Kivo {

void GRoleLoadingView::OnEnable() {
  if (!loadingUI) return;
  Node& spinner = loadingUI->GetNode();
  // Ends a spin left from before, so that two never turn the same node.
  Tween::KillAll(Ref<Object>(&spinner));
  spinner.SetLocalRotation(Quat(1, 0, 0, 0));
  // Clockwise, seen from the front: about -z.
  m_spin = Tween::Progress(Ref<Object>(&spinner), 1,
                           [node = Ref<Node>(&spinner)](float t) { node->SetLocalEuler({0, 0, -360 * t}); })
               .Eased(Ease::Linear)
               .Looped(Tween::FOREVER);
}

void GRoleLoadingView::OnDisable() {
  // The spin loops forever, so it has to be ended here.
  if (loadingUI) Tween::KillAll(Ref<Object>(&loadingUI->GetNode()));
}

}  // namespace Kivo
