// The scroll view of the mall's lists: the engine's, along one axis, with a call for more when a drag lets go of
// content that was pulled past its bottom end. The grid derives from it.
#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleBaseScrollRect : public ScrollView {
public:
  enum class MovementAxis { Horizontal = 0, Vertical = 1 };

  GRoleBaseScrollRect() { SetMovementAxis(MovementAxis::Vertical); }

  /// The one axis along which the content moves.
  MovementAxis movementDirection() const { return vertical ? MovementAxis::Vertical : MovementAxis::Horizontal; }
  void SetMovementAxis(MovementAxis axis);

  /// Load more: called when a drag ends with the vertical position below 0, whatever the axis. May be empty.
  std::function<void()> OnAddCallback;

  Vec2 normalizedPosition() const { return NormalizedPosition(); }
  void SetNormalizedPosition(Vec2 position);

  void OnDragEnd(const PointerEvent& event) override;
};

}  // namespace Pellix
