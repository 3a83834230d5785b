/*
 * Passes the normalised position on to listeners once the base view has handled a drag's begin or
 * end, and glides at constant speed in a routine that advances once a frame.
 */
#include "kit/lists/grole_scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"

namespace Pellix {

void GRoleScrollRect::OnDragBegin(const PointerEvent& event) {
  ScrollView::OnDragBegin(event);
  m_OnScrollBegin(NormalizedPosition());
}

void GRoleScrollRect::OnDragEnd(const PointerEvent& event) {
  ScrollView::OnDragEnd(event);
  m_OnScrollEnd(NormalizedPosition());
}

void GRoleScrollRect::StartAutoMove(float beginX, float endX) {
  StopAutoMove();
  m_glide = StartRoutine(Glide(beginX, endX));
}

Routine GRoleScrollRect::Glide(float beginX, float endX) {
  const float duration = std::abs(beginX - endX) / m_moveSpeed;
  for (float elapsed = 0; elapsed < duration;) {
    SetHorizontalPosition(Lerp(beginX, endX, elapsed / duration));
    elapsed += Time::Delta();
    co_await NextFrame{};
  }
  // The loop stops short of the end, and with equal positions it does not run at all.
  SetHorizontalPosition(endX);
}

}  // namespace Pellix
