// The rectangle of an interface node, in canvas units with y up. The anchors are two points of the parent's rectangle,
// as shares of its size; the rectangle spans them and is larger by its size delta. The pivot, a share of its own size,
// is where the node is.
//
// Everything is consistent at every moment, active or not: resizing an element moves and stretches its children at
// once, moving the node changes the anchored position, and a new parent (with Keep::Local) leaves that as it is.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Velmor {

/// All that says where an element is. engine/ui/build.h has short ways to write one.
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// Of the pivot, from the like point between the anchors.
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};
};

class Element final : public Component {
public:
  Place GetPlace() const;
  void SetPlace(const Place& place);

  // Each of these setters leaves the rest of the place as it is.
  Vec2 AnchorMin() const { return m_place.anchorMin; }
  Vec2 AnchorMax() const { return m_place.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_place.pivot; }
  void SetPivot(Vec2 pivot) { Set(&Place::pivot, pivot); }
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position) { Set(&Place::anchoredPosition, position); }
  Vec2 SizeDelta() const { return m_place.sizeDelta; }
  void SetSizeDelta(Vec2 delta) { Set(&Place::sizeDelta, delta); }

  /// The size it has under its present anchors.
  Vec2 Size() const { return m_rect.Size(); }
  float Width() const { return m_rect.width; }
  float Height() const { return m_rect.height; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }

  /// In its node's space, where the pivot is the origin.
  const Rect& LocalRect() const { return m_rect; }
  /// The upright box around it, in the space of a node above it.
  Rect RectIn(const Node& ancestor) const;
  /// The upright box around it, in pixels from the screen's bottom left.
  Rect ScreenRect() const;
  /// The point of its plane that is seen at a point of the screen; none when the plane is seen edge on.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

protected:
  void OnAttach(bool keptWorld) override;

private:
  void Set(Vec2 Place::* part, Vec2 value);
  Rect ParentRect() const;
  Vec2 AnchorPointIn(const Rect& parent) const;

  Place m_place;
  Rect m_rect;
  /// Where an anchored position of zero lies in the parent's space.
  Vec2 m_anchorPoint{0};
};

/// From a node's space into that of a node above it, made of local placements alone and so as exact as they are.
Mat4 MatrixInto(const Node& ancestor, const Node& node);

/// The upright box around a rectangle's image.
Rect Transformed(const Rect& rect, const Mat4& affine);

}  // namespace Velmor
