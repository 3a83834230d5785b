// What a canvas holds, flattened into drawing order, and the geometry made of it. The canvas owns it. Each stage is
// redone only when its input has changed: the list after a change to the hierarchy, a graphic's mesh after a change
// to that graphic, and the batches after any of that or a move.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/surface.h"

namespace Velmor {

class Canvas;
class CanvasGroup;
class Clip;
class Element;
class Graphic;
class Layout;

class CanvasContents {
public:
  /// Catches up with the hierarchy and runs the layouts. It comes before the other two.
  void Arrange(Canvas& canvas);

  const FlatGeometry& Geometry(Canvas& canvas);

  /// The foremost first.
  std::vector<Ref<Node>> NodesAt(Canvas& canvas, Vec2 screenPoint);

private:
  static constexpr int NO_CLIP = -1;
  static constexpr int NO_GROUP = -1;

  struct ClipEntry {
    Ref<Clip> clip;
    Ref<Element> element;
    int outer = NO_CLIP;
    /// With the outer clips applied, in the canvas's space.
    std::optional<Rect> rect;
  };

  struct GroupEntry {
    Ref<CanvasGroup> group;
    int outer = NO_GROUP;
    /// With the outer groups applied.
    float alpha = 1;
  };

  struct Entry {
    Ref<Graphic> graphic;
    Ref<Element> element;
    int clip = NO_CLIP;
    int group = NO_GROUP;
    std::optional<uint32_t> worldVersion;
    Mat4 toCanvas{1};
  };

  /// All that decides how a graphic comes out.
  struct Appearance {
    Ref<Graphic> graphic;
    uint32_t revision = 0;
    Rect rect;
    Mat4 toCanvas{1};
    std::optional<Rect> clip;
    float alpha = 1;

    bool operator==(const Appearance&) const = default;
  };

  void Collect(Node& node, int clip, int group);
  void UpdateClips(const Node& root);
  void UpdateGroups();
  std::optional<Rect> ClipRect(int clip) const;
  void ListVisible(const Node& root);

  std::optional<uint64_t> m_structureVersion;
  std::vector<Entry> m_entries;
  std::vector<ClipEntry> m_clips;
  std::vector<GroupEntry> m_groups;
  std::vector<Ref<Layout>> m_layouts;

  std::vector<Appearance> m_visible;
  std::vector<Appearance> m_batched;
  /// The pixels that the batches were made for: where the canvas had its middle, and its scale.
  Vec3 m_batchedGrid{0};
  FlatGeometry m_geometry;
};

}  // namespace Velmor
