/*
 * Turns a node path or a control's text into a point in view pixels. Active nodes whose path
 * matches are gathered from all scene roots, each is projected to a share of the screen, and the
 * first one inside it wins. If none is, the live immediate panels are asked for a control with
 * that text. Shares count from the bottom left until the last step, which flips them to the view's
 * top left origin.
 */
#include "standin/host/node_finder.h"

#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/immediate.h"

namespace Standin {
namespace {

using namespace Velmor;

// Matches from the leaf upwards: for "Card/Name" the node must be called Name, and its parent is
// then tested against "Card". The slash put before the name keeps a node "ame" from matching.
bool PathEndsWith(const Node& node, std::string_view path) {
  if (path == node.Name()) return true;
  const std::string last = "/" + node.Name();
  return path.ends_with(last) && node.Parent() &&
         PathEndsWith(*node.Parent(), path.substr(0, path.size() - last.size()));
}

/// From 0 to 1 across the screen, from its bottom left corner.
std::optional<Vec2> ViewportPoint(Node& node) {
  if (const Ref<Element> element = node.GetComponent<Element>()) {
    return element->ScreenRect().Center() / Vec2(Screen::Current().Width(), Screen::Current().Height());
  }
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  // A figure's own position is between its feet, where a finger would miss it.
  const Ref<Collider> collider = node.FindComponent<Collider>();
  // The centre is given in the space of the collider's own node, which need not be `node` itself.
  const Vec3 point =
      camera->WorldToViewportPoint(collider ? collider->GetNode().ToWorld(collider->center) : node.Position());
  // A point behind the camera can still project to a plausible x and y, so only the depth rules it
  // out.
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

}  // namespace

std::optional<Vec2> FindOnScreen(const std::string& path) {
  std::vector<Ref<Node>> named;
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    root->Walk([&](Node& node) {
      if (node.IsActive() && PathEndsWith(node, path)) named.emplace_back(&node);
    });
  }
  const Vec2 screen(Screen::Current().Width(), Screen::Current().Height());
  const auto inView = [&](Vec2 point) -> std::optional<Vec2> {
    if (!Rect{0, 0, 1, 1}.Contains(point)) return std::nullopt;
    // A share of 0.25 from the bottom in a view 1000 high becomes 750 from the top.
    return Vec2(point.x * Screen::Current().viewWidth, (1 - point.y) * Screen::Current().viewHeight);
  };
  // A match that is out of sight does not end the search, since a later one of the same path may
  // be visible.
  for (const Ref<Node>& node : named) {
    const std::optional<Vec2> point = ViewportPoint(*node);
    if (const auto found = point ? inView(*point) : std::nullopt) return found;
  }
  // Immediate panels have no nodes for their controls, which are found by their text as last drawn.
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    for (const Ref<ImmediatePanel>& panel : root->FindComponents<ImmediatePanel>()) {
      const std::optional<Rect> control = panel->IsLive() ? panel->FindControl(path) : std::nullopt;
      if (const auto found = control ? inView(control->Center() / screen) : std::nullopt) return found;
    }
  }
  return std::nullopt;
}

}  // namespace Standin
