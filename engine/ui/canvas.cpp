/*
 * Keeps each canvas fitted to its screen or camera, its layouts arranged, and finds which of its
 * nodes lie under a point. Enabled canvases sit in a shared registry, through which the Layout
 * phase lays each one out and the hit test asks them from front to back. Geometry and AppendHits
 * both run LayOut first, which fits the canvas's own node and then arranges its contents, so they
 * work on current places.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/active_list.h"
#include "engine/core/device.h"
#include "engine/core/world.h"

namespace Velmor {
namespace {

class Canvases {
public:
  Canvases() {
    World::On(Phase::Layout).Add([this] { live.ForEach([](Canvas& canvas) { canvas.LayOut(); }); });
    ElementHitTest().Add([this](Vec2 point, std::vector<PointerHit>& hits) { AppendHits(point, hits); });
  }

  ActiveList<Canvas> live;

private:
  void AppendHits(Vec2 point, std::vector<PointerHit>& hits) {
    std::vector<Canvas*> asDrawn;
    live.ForEach([&](Canvas& canvas) { asDrawn.push_back(&canvas); });
    // Canvases of equal order keep their order in `live`, and the reversed walk then takes the
    // later one first. Orders 0, 5, 0 for A, B, C sort to A, C, B and are hit as B, C, A.
    std::ranges::stable_sort(asDrawn, {}, &Canvas::sortingOrder);
    for (Canvas* canvas : std::views::reverse(asDrawn)) canvas->AppendHits(point, hits);
  }
};

bool ShowsOnScreen(const Camera& camera, int layer) {
  // A camera with a target of its own draws there, so a finger on the screen cannot touch its
  // picture.
  return camera.IsLive() && !camera.target && (camera.layerMask & Layers::Mask(layer)) != 0;
}

/// Leaves a node that is there already alone, so that nothing below it counts as moved.
void PlaceInWorld(Node& node, const Vec3& position, const Quat& rotation, float scale) {
  const Ref<Node> parent = node.Parent();
  const Vec3 localPosition = parent ? parent->ToLocal(position) : position;
  const Quat localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
  const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
  // Where the parent's scale is zero on an axis the division has no usable result, so zero is
  // taken there. Otherwise a wanted scale of 2 under a parent scaled by 4 gives 0.5.
  const Vec3 localScale = glm::mix(scale / inherited, Vec3(0), glm::equal(inherited, Vec3(0)));
  if (node.LocalPosition() != localPosition) node.SetLocalPosition(localPosition);
  if (node.LocalRotation() != localRotation) node.SetLocalRotation(localRotation);
  if (node.LocalScale() != localScale) node.SetLocalScale(localScale);
}

}  // namespace

Vec2 Canvas::PixelSize() const {
  return camera ? camera->PixelSize() : Vec2(Screen::Current().Width(), Screen::Current().Height());
}

float Canvas::Scale() const { return referenceWidth > 0 ? PixelSize().x / referenceWidth : 1; }

void Canvas::Fit() {
  Node& node = GetNode();
  // A screen of 1500 x 3000 pixels with a reference width of 750 has a scale of 2 and makes the
  // canvas 750 x 1500 units.
  const Vec2 size = PixelSize() / Scale();
  node.GetOrAddComponent<Element>()->SetSize(size);
  if (!camera) return PlaceInWorld(node, Vec3(PixelSize() / 2.0f, 0), Quat(), Scale());

  const Node& eye = camera->GetNode();
  const float halfHeight =
      camera->orthographic ? camera->orthographicSize : planeDistance * std::tan(glm::radians(camera->fieldOfView) / 2);
  // The scale makes the canvas's height span the whole view at that distance, which is twice
  // `halfHeight`.
  PlaceInWorld(node, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), 2 * halfHeight / size.y);
}

void Canvas::LayOut() {
  Fit();
  m_contents.Arrange(*this);
}

const FlatGeometry& Canvas::Geometry() {
  LayOut();
  return m_contents.Geometry(*this);
}

void Canvas::AppendHits(Vec2 screenPoint, std::vector<PointerHit>& hits) {
  if (camera && !ShowsOnScreen(*camera, GetNode().Layer())) return;
  LayOut();
  for (const Ref<Node>& node : m_contents.NodesAt(*this, screenPoint)) {
    hits.push_back({node, camera, camera ? planeDistance : 0});
  }
}

void Canvas::OnEnable() {
  Surface::OnEnable();
  World::Service<Canvases>().live.Add(this);
  // Fitted at once, so that the element has its size before the next Layout phase.
  Fit();
}

void Canvas::OnDisable() {
  World::Service<Canvases>().live.Remove(this);
  Surface::OnDisable();
}

}  // namespace Velmor
