/*
 * Flattens the nodes below a canvas into lists in drawing order, and makes batched geometry and
 * hit results from them. Arrange rebuilds the lists when the structure version has changed and
 * then runs the layouts; Geometry and NodesAt read those lists. Clips and groups name their outer
 * one by its index, and an outer one is listed first, so a single forward pass settles them.
 * Geometry keeps its last batches as long as the visible items and the pixel grid compare equal to
 * those it batched.
 */
#include "engine/ui/canvas_contents.h"

#include <ranges>

#include "engine/ui/batcher.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Velmor {

void CanvasContents::Arrange(Canvas& canvas) {
  // The version is empty at first and so differs from any real one, which makes the first call
  // collect.
  if (m_structureVersion != canvas.GetNode().StructureVersion()) {
    m_entries.clear();
    m_clips.clear();
    m_groups.clear();
    m_layouts.clear();
    Collect(canvas.GetNode(), NO_CLIP, NO_GROUP);
    m_structureVersion = canvas.GetNode().StructureVersion();
  }
  // Collect lists a layout before those below it, so walking backwards runs the inner ones first.
  for (const Ref<Layout>& layout : std::views::reverse(m_layouts)) {
    if (layout->IsLive()) layout->Arrange();
  }
}

// Walks parents before children. `clip` and `group` are passed by value, so one found here reaches
// the nodes below but not the siblings: if A has group 0 and its child B has group 1, B's sibling
// C still gets 0.
void CanvasContents::Collect(Node& node, int clip, int group) {
  if (const Ref<CanvasGroup> own = node.GetComponent<CanvasGroup>()) {
    m_groups.push_back({.group = own, .outer = group});
    group = static_cast<int>(m_groups.size()) - 1;
  }
  // Clips, layouts and graphics count only on a node with an element, whereas a group works
  // without one.
  if (const Ref<Element> element = node.GetComponent<Element>()) {
    if (const Ref<Clip> own = node.GetComponent<Clip>()) {
      m_clips.push_back({.clip = own, .element = element, .outer = clip});
      clip = static_cast<int>(m_clips.size()) - 1;
    }
    if (const Ref<Layout> layout = node.GetComponent<Layout>()) m_layouts.push_back(layout);
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>()) {
      m_entries.push_back({.graphic = graphic, .element = element, .clip = clip, .group = group});
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    if (child.IsActive() && !child.GetComponent<Canvas>()) Collect(child, clip, group);
  }
}

// No value means unclipped, which differs from an empty rectangle that hides everything.
std::optional<Rect> CanvasContents::ClipRect(int clip) const {
  return clip == NO_CLIP ? std::nullopt : m_clips[clip].rect;
}

void CanvasContents::UpdateClips(const Node& root) {
  for (ClipEntry& entry : m_clips) {
    entry.rect = ClipRect(entry.outer);
    // A clip that is not live hands on the outer rectangle unchanged. A live one spanning 50 to
    // 150 inside an outer 0 to 100 leaves 50 to 100.
    if (!entry.clip->IsLive()) continue;
    const Rect own = entry.element->RectIn(root);
    entry.rect = entry.rect ? entry.rect->Intersection(own) : own;
  }
}

void CanvasContents::UpdateGroups() {
  // An outer group comes before the groups inside it.
  for (GroupEntry& entry : m_groups) {
    const float own = entry.group->IsLive() ? entry.group->alpha : 1;
    entry.alpha = (entry.outer == NO_GROUP ? 1 : m_groups[entry.outer].alpha) * own;
  }
}

void CanvasContents::ListVisible(const Node& root) {
  UpdateClips(root);
  UpdateGroups();
  m_visible.clear();
  for (Entry& entry : m_entries) {
    const Graphic& graphic = *entry.graphic;
    const float alpha = entry.group == NO_GROUP ? 1 : m_groups[entry.group].alpha;
    if (!graphic.IsLive() || graphic.ShownColor().a * alpha <= 0) continue;
    const Node& node = graphic.GetNode();
    // The matrix is worked out again only when the node's world version has changed. A freshly
    // collected entry has no version, so it gets its matrix here.
    if (entry.worldVersion != node.WorldVersion()) {
      entry.worldVersion = node.WorldVersion();
      entry.toCanvas = MatrixInto(root, node);
    }
    const Rect& rect = entry.element->LocalRect();
    const std::optional<Rect> clip = ClipRect(entry.clip);
    // Only graphics wholly outside their clip are dropped; one partly inside stays and takes the
    // clip along to its batch.
    if (clip && !clip->Overlaps(Transformed(rect, entry.toCanvas))) continue;
    m_visible.push_back({entry.graphic, graphic.Revision(), rect, entry.toCanvas, clip, alpha});
  }
}

const FlatGeometry& CanvasContents::Geometry(Canvas& canvas) {
  ListVisible(canvas.GetNode());
  // Snapping to pixels and mesh detail depend on this grid, so a new screen size must rebuild the
  // batches even if no item has changed.
  const Vec3 grid(canvas.ToPixels(Vec2(0)), canvas.Scale());
  if (m_visible == m_batched && grid == m_batchedGrid) return m_geometry;
  // The swap keeps the old list's storage for the next call, where ListVisible clears it before
  // filling it.
  std::swap(m_visible, m_batched);
  m_batchedGrid = grid;

  Batcher& batcher = m_batcher;
  batcher.Clear();
  for (const Appearance& item : m_batched) {
    Graphic& graphic = *item.graphic;
    Mat4 toCanvas = item.toCanvas;
    if (graphic.KeepsToPixels()) {
      // Rounds the graphic's origin to a whole pixel and goes back to canvas units, keeping its
      // depth: 10.3 lands on 10 and 10.6 on 11.
      toCanvas[3] = Vec4(canvas.FromPixels(glm::floor(canvas.ToPixels(toCanvas[3]) + 0.5f)), toCanvas[3].z, 1);
    }
    // Pixels per unit of the graphic, measured along its y axis: a canvas scale of 2 and a node
    // scaled by 1.5 give 3.
    const GraphicMesh& mesh = graphic.CurrentMesh(canvas.Scale() * glm::length(Vec3(toCanvas[1])));
    const Color color = graphic.ShownColor();
    for (const GraphicMesh::Part& part : mesh.Parts()) {
      batcher.Add({part.texture, graphic.GetMaterial(), item.clip}, part, toCanvas,
                  color.WithAlpha(color.a * item.alpha));
    }
  }
  batcher.WriteTo(m_geometry);
  return m_geometry;
}

std::vector<Ref<Node>> CanvasContents::NodesAt(Canvas& canvas, Vec2 screenPoint) {
  UpdateClips(canvas.GetNode());
  UpdateGroups();
  const Vec2 point = canvas.FromPixels(screenPoint);
  std::vector<Ref<Node>> nodes;
  for (const Entry& entry : std::views::reverse(m_entries)) {
    // The graphic's own alpha is not asked here, unlike in ListVisible, which is how a clear plate
    // catches touches.
    if (!entry.graphic->IsLive() || !entry.graphic->takesHits) continue;
    if (entry.group != NO_GROUP && m_groups[entry.group].alpha <= 0) continue;
    if (const std::optional<Rect> clip = ClipRect(entry.clip); clip && !clip->Contains(point)) continue;
    // The clip is tested as an upright box in canvas space, but the element in its own space, so a
    // rotated one is hit by its true outline. One flattened to nothing has no local point and is
    // not hit.
    const std::optional<Vec2> local = entry.element->ScreenToLocal(screenPoint);
    if (local && entry.element->LocalRect().Contains(*local)) nodes.emplace_back(entry.graphic->GetNode());
  }
  return nodes;
}

}  // namespace Velmor
