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

void RowLayout::Arrange() {
  float width = paddingLeft + paddingRight;
  float gap = 0;
  ForEachActiveChild(GetNode(), [&](const Element& child) {
    width += gap + child.Width();
    gap = spacing;
  });
  if (fitsWidth) GetNode().GetComponent<Element>()->SetWidth(width);

  const Vec2 anchor = AlignmentPoint(alignment);
  float left = paddingLeft - width * anchor.x;
  ForEachActiveChild(GetNode(), [&](Element& child) {
    const Vec2 corner(left, -child.Height() * anchor.y);
    child.SetPlace({anchor, anchor, child.Pivot(), corner + child.Size() * child.Pivot(), child.Size()});
    left += child.Width() + spacing;
  });
}

}  // namespace Velmor
