// The scroll view of the paging lists: it reports where a drag begins and ends, and can glide to a page.
#pragma once

#include "engine/ui/scroll_view.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleScrollRect : public ScrollView {
public:
  /// Both carry the normalised position.
  Event<Vec2>& OnScrollBegin() { return m_OnScrollBegin; }
  Event<Vec2>& OnScrollEnd() { return m_OnScrollEnd; }

  /// In normalised units a second.
  float m_moveSpeed = 1;

  /// Glides between two horizontal positions, in place of any glide under way. A drag does not stop it.
  void ScrollToPosition(float beginX, float endX) { StartAutoMove(beginX, endX); }
  void StartAutoMove(float beginX, float endX);
  void StopAutoMove() { m_glide.Stop(); }

  void OnDragBegin(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

private:
  Routine Glide(float beginX, float endX);

  Event<Vec2> m_OnScrollBegin;
  Event<Vec2> m_OnScrollEnd;
  NotCopied<RoutineHandle> m_glide;
};

}  // namespace Pellix
