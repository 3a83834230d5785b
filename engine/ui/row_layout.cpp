/*
 * Places the active children in two passes: the first adds up the line's length, which the
 * alignment needs before anything can be placed, and the second sets each child's place. Both use
 * the same filter, so that the measured children are the placed ones.
 */
#include "engine/ui/row_layout.h"

namespace Velmor {
namespace {

template <class Visitor>
void ForEachActiveChild(const Node& node, Visitor visit) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Ref<Node> child = node.Child(i);
    const Ref<Element> element = child->GetComponent<Element>();
    if (element && child->IsSwitchedOn()) visit(*element);
  }
}

}  // namespace

void LineLayout::Arrange() {
  const int axis = m_axis;
  float length = paddingStart + paddingEnd;
  float gap = 0;
  ForEachActiveChild(GetNode(), [&](const Element& child) {
    length += gap + child.Size()[axis];
    gap = spacing;
  });
  if (fitsLength) {
    const Ref<Element> own = GetNode().GetComponent<Element>();
    axis == 0 ? own->SetWidth(length) : own->SetHeight(length);
  }

  // A row runs from its left end towards +x, a column from its top towards -y.
  const Vec2 anchor = AlignmentPoint(alignment);
  const int across = 1 - axis;
  const float forwards = axis == 0 ? 1 : -1;
  // Measured from the anchor point: with `anchor.x` at 0.5, a row 100 long without padding starts
  // at 0 - 100 * 0.5 = -50, and so ends at +50.
  float start = axis == 0 ? paddingStart - length * anchor.x : length * (1 - anchor.y) - paddingStart;
  ForEachActiveChild(GetNode(), [&](Element& child) {
    Vec2 corner;
    corner[axis] = axis == 0 ? start : start - child.Height();
    corner[across] = -child.Size()[across] * anchor[across];
    child.SetPlace({anchor, anchor, child.Pivot(), corner + child.Size() * child.Pivot(), child.Size()});
    start += forwards * (child.Size()[axis] + spacing);
  });
}

}  // namespace Velmor
