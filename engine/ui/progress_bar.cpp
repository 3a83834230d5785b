/*
 * Shows the share by stretching the fill's anchors, with zero offset and size delta.
 */
#include "engine/ui/progress_bar.h"

namespace Velmor {

void ProgressBar::SetSize(float size) {
  m_size = Clamp01(size);
  if (!fill) return;
  fill->SetAnchors({0, 0}, {m_size, 1});
  fill->SetSizeDelta({0, 0});
  fill->SetAnchoredPosition({0, 0});
}

}  // namespace Velmor
