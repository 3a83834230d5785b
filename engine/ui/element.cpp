/*
 * Works out an element's rectangle and its node's position from its place and its parent's
 * rectangle, and converts between element, canvas and screen space. Setters and OnAttach end in
 * SetPlace, which passes a changed rectangle on to the child elements. The node's local position
 * decides where an element is, and the anchored position is read back from it, so moves made
 * directly on the node are kept.
 */
#include "engine/ui/element.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace Velmor {
namespace {

/// The point of the x-y plane that a matrix carries to `point`, depth aside.
std::optional<Vec2> Unproject(const Mat4& affine, Vec2 point) {
  const glm::mat2 axes(affine);
  // An element scaled to zero on an axis has no inverse.
  if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
  return glm::inverse(axes) * (point - Vec2(affine[3]));
}

}  // namespace

Place Element::GetPlace() const {
  Place place = m_place;
  place.anchoredPosition = AnchoredPosition();
  return place;
}

Vec2 Element::AnchoredPosition() const {
  // Unless someone has moved the node, give back exactly what was set.
  const Vec2 local = GetNode().LocalPosition();
  // Subtracting the anchor point could bring a rounding error, so the sum that SetPlace made is
  // compared first.
  return local == m_anchorPoint + m_place.anchoredPosition ? m_place.anchoredPosition : local - m_anchorPoint;
}

void Element::SetPlace(const Place& place) {
  Node& node = GetNode();
  const Rect parent = ParentRect();
  m_place = place;
  // AnchorPointIn reads `m_place`, so the new place must be stored before this.
  m_anchorPoint = AnchorPointIn(parent);
  const Vec3 position(m_anchorPoint + place.anchoredPosition, node.LocalPosition().z);
  if (position != node.LocalPosition()) node.SetLocalPosition(position);

  // In a parent 750 wide, anchors from 0 to 1 and a delta of -40 give 710. With equal anchors the
  // delta is the size.
  const Vec2 size = parent.Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
  const Rect rect{-place.pivot.x * size.x, -place.pivot.y * size.y, size.x, size.y};
  // The children depend only on this rectangle, so an equal one ends the descent.
  if (rect == m_rect) return;
  m_rect = rect;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Ref<Element> child = node.Child(i)->GetComponent<Element>()) child->SetPlace(child->GetPlace());
  }
}

void Element::Set(Vec2 Place::* part, Vec2 value) {
  Place place = GetPlace();
  place.*part = value;
  SetPlace(place);
}

void Element::SetAnchors(Vec2 min, Vec2 max) {
  // Stored directly, because Set starts from the stored place; both anchors then take effect in
  // one SetPlace.
  m_place.anchorMin = min;
  Set(&Place::anchorMax, max);
}

// Solves SetPlace's size formula for the delta: 700 wanted in a fully stretched 750 gives -50.
void Element::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (AnchorMax() - AnchorMin())); }

void Element::OnAttach(bool keptWorld) {
  // When the node kept its world position, measuring from the new parent's anchor point leaves it
  // where it is. Otherwise the old anchored position is applied in the new parent and the node
  // moves.
  if (keptWorld) m_anchorPoint = AnchorPointIn(ParentRect());
  SetPlace(GetPlace());
}

Rect Element::ParentRect() const {
  const Ref<Node> parent = GetNode().Parent();
  const Ref<Element> element = parent ? parent->GetComponent<Element>() : nullptr;
  return element ? element->m_rect : Rect();
}

Vec2 Element::AnchorPointIn(const Rect& parent) const {
  // Takes the point at the pivot's share of the span between the anchors. In a parent from -375 to
  // 375, anchors 0 and 1 with pivot 0.5 give 0.
  return parent.Min() + parent.Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
}

Rect Element::RectIn(const Node& ancestor) const { return Transformed(m_rect, MatrixInto(ancestor, GetNode())); }

Rect Element::ScreenRect() const {
  const Ref<Canvas> canvas = GetNode().FindComponentAbove<Canvas>();
  if (!canvas) return Transformed(m_rect, GetNode().WorldMatrix());
  const Rect rect = RectIn(canvas->GetNode());
  return Rect::Between(canvas->ToPixels(rect.Min()), canvas->ToPixels(rect.Max()));
}

std::optional<Vec2> Element::ScreenToLocal(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = GetNode().FindComponentAbove<Canvas>();
  if (!canvas) return Unproject(GetNode().WorldMatrix(), screenPoint);
  return Unproject(MatrixInto(canvas->GetNode(), GetNode()), canvas->FromPixels(screenPoint));
}

// Multiplies local matrices upwards and leaves out the ancestor's own. If `ancestor` is not above
// the node, the walk goes on to the top of the tree.
Mat4 MatrixInto(const Node& ancestor, const Node& node) {
  Mat4 matrix(1);
  for (const Node* step = &node; step && step != &ancestor; step = step->Parent().Get()) {
    matrix = step->LocalMatrix() * matrix;
  }
  return matrix;
}

// The result is the upright box around the transformed rectangle, so a 100 x 100 square turned by
// 45 degrees comes out about 141 wide.
Rect Transformed(const Rect& rect, const Mat4& affine) {
  const Bounds bounds = Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(affine);
  return Rect::Between(bounds.min, bounds.max);
}

}  // namespace Velmor
