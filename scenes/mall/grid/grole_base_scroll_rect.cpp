#include "scenes/mall/grid/grole_base_scroll_rect.h"

namespace Pellix {

void GRoleBaseScrollRect::SetMovementAxis(MovementAxis axis) {
  vertical = axis == MovementAxis::Vertical;
  horizontal = !vertical;
}

void GRoleBaseScrollRect::SetNormalizedPosition(Vec2 position) {
  SetHorizontalPosition(position.x);
  SetVerticalPosition(position.y);
}

void GRoleBaseScrollRect::OnDragEnd(const PointerEvent& event) {
  ScrollView::OnDragEnd(event);
  // Also for a horizontal list, whose content spans the viewport's height and so never reads below 0.
  if (NormalizedPosition().y < 0) CallIfSet(OnAddCallback);
}

}  // namespace Pellix
