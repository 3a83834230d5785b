/*
 * Answers ray and sphere queries against the enabled colliders, which join and leave one shared
 * list through OnEnable and OnDisable. A query walks the whole list, skips layers outside its
 * mask, and asks each shape for Intersect or DistanceTo. The shapes turn the ray or point into
 * their own axes but do not scale it; they scale their sizes instead, so that results stay in the
 * world's units.
 */
#include "engine/input/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/active_list.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace Velmor {
namespace {

ActiveList<Collider>& Colliders() { return World::Service<ActiveList<Collider>>(); }

/// The ray as seen from a collider's centre and along its node's axes, with lengths still those of the world.
Ray Unturned(const Ray& ray, const Collider& collider) {
  const Node& node = collider.GetNode();
  // For a quaternion of length 1 the conjugate is the inverse, so this undoes the node's rotation.
  const Quat back = glm::conjugate(node.Rotation());
  return {back * (ray.origin - node.ToWorld(collider.center)), back * ray.direction};
}

/// Where a line, given by a point and a step of any length, comes within `radius` of the origin.
std::optional<float> EnterSphere(const Vec3& point, const Vec3& step, float radius) {
  // The result counts steps, not units of length. That lets the capsule pass a direction with one
  // part removed and still get a distance along the whole ray.
  const float stepSquared = glm::dot(step, step);
  // Avoids a division by almost 0. A ray that runs along a capsule's axis ends up here, and can
  // then hit only the round ends.
  if (stepSquared < 1e-12f) return std::nullopt;
  const float closest = -glm::dot(point, step) / stepSquared;
  const Vec3 miss = point + step * closest;
  const float halfChordSquared = radius * radius - glm::dot(miss, miss);
  if (halfChordSquared < 0) return std::nullopt;
  // From (-5, 0, 0) with step (2, 0, 0) and radius 1, closest is 2.5 and half the chord is 0.5
  // steps, so the line enters at 2.
  return closest - std::sqrt(halfChordSquared / stepSquared);
}

/// A point as seen from a collider's centre and along its node's axes.
Vec3 Unturned(const Vec3& point, const Collider& collider) {
  const Node& node = collider.GetNode();
  return glm::conjugate(node.Rotation()) * (point - node.ToWorld(collider.center));
}

}  // namespace

void Collider::OnEnable() { Colliders().Add(this); }

void Collider::OnDisable() { Colliders().Remove(this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Ray local = Unturned(ray, *this);
  const Vec3 half = glm::abs(size * GetNode().WorldScale()) / 2.0f;
  float enter = -ANY_DISTANCE;
  float leave = ANY_DISTANCE;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces stays between them or outside them for its whole
    // length, and dividing by its 0 would give no usable number.
    if (local.direction[i] == 0) {
      if (std::abs(local.origin[i]) > half[i]) return std::nullopt;
      continue;
    }
    // The ray is between this pair of faces from middle - reach to middle + reach, and inside the
    // box where all three spans overlap. With half 1, origin -5 and direction 1, the span is 4 to
    // 6.
    const float middle = -local.origin[i] / local.direction[i];
    const float reach = half[i] / std::abs(local.direction[i]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  // A negative enter means that the ray starts inside the box or past it. If enter exceeds leave,
  // the spans do not overlap and the ray misses.
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

float BoxCollider::DistanceTo(const Vec3& point) const {
  const Vec3 local = Unturned(point, *this);
  const Vec3 half = glm::abs(size * GetNode().WorldScale()) / 2.0f;
  // The clamped point is the nearest one in the box. With half 1 on each axis, (4, 0, 0) clamps to
  // (1, 0, 0), at a distance of 3; a point inside clamps to itself and gives 0.
  return glm::length(local - glm::clamp(local, -half, half));
}

Ref<BoxCollider> BoxCollider::AddFitted(Node& node) {
  const Mat4 toNode = glm::inverse(node.WorldMatrix());
  Bounds local;
  for (const Ref<Renderer>& renderer : node.FindComponents<Renderer>()) {
    const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
    if (!mesh || mesh->GetBounds().IsEmpty()) continue;
    local.Include(mesh->GetBounds().Transformed(toNode * renderer->GetNode().WorldMatrix()));
  }
  const Ref<BoxCollider> box = node.AddComponent<BoxCollider>();
  if (!local.IsEmpty()) {
    box->center = local.Center();
    box->size = local.Size();
  }
  return box;
}

Bounds BoxCollider::WorldBounds() const {
  // The node's scale applies to the size only, as in Intersect.
  const Node& node = GetNode();
  const Vec3 half = glm::abs(size * node.WorldScale()) / 2.0f;
  return Bounds{-half, half}.Transformed(Compose(node.ToWorld(center), node.Rotation(), Vec3(1)));
}

Bounds CapsuleCollider::WorldBounds() const {
  const Node& node = GetNode();
  const int along = Clamp(static_cast<int>(axis), 0, 2);
  const Vec3 scale = glm::abs(node.WorldScale());
  // The remainders pick the two axes across: for Y, which is 1, they are 2 and 0.
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 tip(0);
  // How far the centre of each round end lies from the middle: 2 / 2 - 0.5 = 0.5 for the default
  // sizes at scale 1. A height below the diameter gives 0, which leaves a sphere.
  tip[along] = std::max(0.0f, height * scale[along] / 2 - worldRadius);
  const Vec3 middle = node.ToWorld(center);
  const Vec3 end = node.Rotation() * tip;
  // A box around the ball at each end also holds the tube between them, since the tube is no wider
  // than the balls.
  Bounds bounds{middle + end - Vec3(worldRadius), middle + end + Vec3(worldRadius)};
  bounds.Include(Bounds{middle - end - Vec3(worldRadius), middle - end + Vec3(worldRadius)});
  return bounds;
}

std::optional<float> CapsuleCollider::Intersect(const Ray& ray) const {
  const Ray local = Unturned(ray, *this);
  const int along = Clamp(static_cast<int>(axis), 0, 2);  // It may come from a bundle.
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 tip(0);
  tip[along] = std::max(0.0f, height * scale[along] / 2 - worldRadius);

  // With the axis squashed flat, the tube's wall is a sphere's.
  Vec3 across(1);
  across[along] = 0;
  std::optional<float> enter = EnterSphere(local.origin * across, local.direction * across, worldRadius);
  // The wall was tested as if it had no ends, so a hit beyond the centres of the round ends does
  // not count.
  if (enter && std::abs(local.At(*enter)[along]) > tip[along]) enter.reset();
  for (const Vec3& end : {tip, -tip}) {
    const std::optional<float> cap = EnterSphere(local.origin - end, local.direction, worldRadius);
    if (cap && (!enter || *cap < *enter)) enter = cap;
  }
  // The sign is checked only after the smallest entry is chosen. A ray that starts inside may
  // still enter the ball at the far end ahead of it, but the negative entry behind it wins and the
  // result is no hit.
  return enter && *enter >= 0 ? enter : std::nullopt;
}

float CapsuleCollider::DistanceTo(const Vec3& point) const {
  const Vec3 local = Unturned(point, *this);
  const int along = Clamp(static_cast<int>(axis), 0, 2);
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  const float tip = std::max(0.0f, height * scale[along] / 2 - worldRadius);
  Vec3 spine(0);
  // The nearest point on the line between the centres of the two ends. For the default sizes at
  // scale 1, (3, 0, 0) is 3 from it, and so 2.5 from the surface.
  spine[along] = Clamp(local[along], -tip, tip);
  return std::max(0.0f, glm::length(local - spine) - worldRadius);
}

std::vector<RayHit> CastRayThroughAll(Ray ray, float maxDistance, uint32_t layerMask) {
  std::vector<RayHit> hits;
  // Intersect measures in lengths of the direction, so only a length of 1 makes its result
  // comparable with maxDistance.
  ray.direction = Normalized(ray.direction);
  Colliders().ForEach([&](Collider& collider) {
    if ((Layers::Mask(collider.GetNode().Layer()) & layerMask) == 0) return;
    const std::optional<float> distance = collider.Intersect(ray);
    if (distance && *distance <= maxDistance) hits.push_back({collider, ray.At(*distance), *distance});
  });
  // Stable, so that colliders hit at the same distance keep the order of the list.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, uint32_t layerMask) {
  const std::vector<RayHit> hits = CastRayThroughAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask) {
  std::vector<Ref<Collider>> found;
  Colliders().ForEach([&](Collider& collider) {
    if ((Layers::Mask(collider.GetNode().Layer()) & layerMask) == 0) return;
    // The distance is 0 inside a shape, so a radius of 0 finds the colliders that contain the
    // point.
    if (collider.DistanceTo(center) <= radius) found.emplace_back(collider);
  });
  return found;
}

}  // namespace Velmor
