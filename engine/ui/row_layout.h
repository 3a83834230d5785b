// Lines up the active children of its node: a row from left to right, or a column from top to bottom. They keep their
// sizes and pivots; it takes over their anchors and positions.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"

namespace Velmor {

class LineLayout : public Layout {
public:
  float spacing = 0;
  /// Before the first child and after the last: left and right in a row, top and bottom in a column.
  float paddingStart = 0;
  float paddingEnd = 0;
  /// Where the line lies in the rectangle.
  Alignment alignment;
  /// Makes its own element as long as the line, as the content of a scroll view has to be.
  bool fitsLength = false;

  void SetPadding(float both) { paddingStart = paddingEnd = both; }

  void Arrange() override;

protected:
  /// Along x for a row, along y for a column.
  LineLayout(int axis, Alignment alignment) : alignment(alignment), m_axis(axis) {}

private:
  int m_axis;
};

class RowLayout : public LineLayout {
public:
  RowLayout() : LineLayout(0, Alignment::Center) {}
};

class ColumnLayout : public LineLayout {
public:
  ColumnLayout() : LineLayout(1, Alignment::Top) {}
};

}  // namespace Velmor
