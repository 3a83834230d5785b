/*
 * Gathers what lies under a screen point, from the ElementHitTest listeners and from the main
 * camera's ray, into one sorted list. ClickTargetAt passes only the foremost hit's node on, so
 * hits behind it are not tried.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/collider.h"

namespace Velmor {
namespace {

struct HitSources {
  Event<Vec2, std::vector<PointerHit>&> elements;
};

}  // namespace

Event<Vec2, std::vector<PointerHit>&>& ElementHitTest() { return World::Service<HitSources>().elements; }

std::vector<PointerHit> HitsAt(Vec2 screenPoint) {
  std::vector<PointerHit> hits;
  ElementHitTest()(screenPoint, hits);
  if (const Ref<Camera> camera = Camera::Main()) {
    for (const RayHit& hit :
         CastRayThroughAll(camera->ScreenPointToRay(screenPoint), ANY_DISTANCE, camera->layerMask)) {
      // The ray is cast without a limit, so hits past the far clip are dropped here.
      const float distance = camera->WorldToScreenPoint(hit.point).z;
      if (distance <= camera->farClip) hits.push_back({hit.collider->GetNode(), camera, distance});
    }
  }
  // Overlays, then the cameras from the last drawn to the first, then from near to far.
  std::ranges::stable_sort(hits, {}, [](const PointerHit& hit) {
    // Pairs compare by camera first and by distance second. Depth 5 gives -5 and sorts before
    // depth 1, which gives -1; a hit without a camera gets minus infinity and comes first.
    return std::pair(hit.camera ? -hit.camera->depth : -ANY_DISTANCE, hit.distance);
  });
  return hits;
}

PointerHit ForemostHit(Vec2 screenPoint) {
  const std::vector<PointerHit> hits = HitsAt(screenPoint);
  return hits.empty() ? PointerHit() : hits.front();
}

Ref<Node> ClickTargetAt(Vec2 screenPoint) { return NearestHandler<ClickHandler>(ForemostHit(screenPoint).node); }

}  // namespace Velmor
