// Shapes that rays, and so fingers, can hit, and that spheres can take in. A collider moves, turns and scales with its
// node, and counts while it is enabled and its node is active. A ray that starts inside a collider does not hit it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Velmor {

class Collider : public Component {
public:
  /// How far along the ray, whose direction has length 1, it enters the shape.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
  /// From the point to the nearest point of the shape; 0 inside it.
  virtual float DistanceTo(const Vec3& point) const = 0;
  /// The box in the world around the shape as it stands now.
  virtual Bounds WorldBounds() const = 0;

  /// In the node's space, like the shapes' sizes.
  Vec3 center{0};

protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
public:
  /// Adds one that encloses what the renderers on and below the node draw, in the node's own axes; or a unit box
  /// around the node's origin when they draw nothing.
  static Ref<BoxCollider> AddFitted(Node& node);

  std::optional<float> Intersect(const Ray& ray) const override;
  float DistanceTo(const Vec3& point) const override;
  Bounds WorldBounds() const override;

  Vec3 size{1};
  VELMOR_FIELDS(center, size)
};

class CapsuleCollider : public Collider {
public:
  enum class Axis { X, Y, Z };

  std::optional<float> Intersect(const Ray& ray) const override;
  float DistanceTo(const Vec3& point) const override;
  Bounds WorldBounds() const override;

  /// Stays round under an uneven scale: the larger of the two scales across the axis applies.
  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::Y;
  VELMOR_FIELDS(center, radius, height, axis)
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

inline constexpr float ANY_DISTANCE = std::numeric_limits<float>::infinity();

/// Every collider on the mask's layers that the ray hits, the nearest first.
std::vector<RayHit> CastRayThroughAll(Ray ray, float maxDistance = ANY_DISTANCE, uint32_t layerMask = ~0u);
/// The nearest of them.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = ANY_DISTANCE, uint32_t layerMask = ~0u);

/// Every collider on the mask's layers that reaches into the sphere, or touches it, in the order in which they were
/// enabled.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = ~0u);

}  // namespace Velmor
