// Lines up the active children of its node from left to right. They keep their sizes and pivots; it takes over their
// anchors and positions.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"

namespace Velmor {

class RowLayout : public Layout {
public:
  float spacing = 0;
  /// Before the first child, and after the last.
  float paddingLeft = 0;
  float paddingRight = 0;
  /// Where the row lies in the rectangle.
  Alignment alignment = Alignment::Center;
  /// Makes its own element as wide as the row, as the content of a scroll view has to be.
  bool fitsWidth = false;

  void SetPadding(float both) { paddingLeft = paddingRight = both; }

  void Arrange() override;
};

}  // namespace Velmor
