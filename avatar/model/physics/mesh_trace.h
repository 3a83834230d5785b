// Where a bone meets the body. All of it happens in the space of the top's mesh, with every bone at rest, so the
// answers hold in any pose. The mesh is read where it lies: nothing is copied or kept.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/node.h"
#include "engine/render/mesh.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// A bone's local placement before anything has moved it.
struct RestPlacement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
};

/// By bone name.
using RestPlacements = std::unordered_map<std::string, RestPlacement>;

/// From a bone's space into the mesh's, by the bind pose of the first renderer below `avatar` that the bone bends. For
/// a bone that bends none it goes by way of its parent and `rest`, and is empty where that has no record of it.
std::optional<Mat4> GetSourceBoneMatrix(Node& avatar, Node& bone, const RestPlacements& rest);

/// From a bone along one of its own directions, given the matrix above.
inline Ray RayFrom(const Mat4& bone, const Vec3& direction) {
  return {Vec3(bone[3]), Normalized(MultiplyVector(bone, direction))};
}

struct Triangle {
  Vec3 a;
  Vec3 b;
  Vec3 c;

  /// The one whose corners are the mesh's indices from `firstIndex` on.
  static Triangle Of(const MeshData& mesh, size_t firstIndex);

  Vec3 At(const Vec3& weights) const { return a * weights.x + b * weights.y + c * weights.z; }
};

struct TriangleHit {
  /// Negative behind the ray's origin.
  float distance;
  /// Of the three corners.
  Vec3 weights;
};

// Both hit only a triangle that faces the ray, and also behind its origin.

/// Forgives a little at the edges, and overlooks triangles that are tiny or seen edge on.
std::optional<TriangleHit> RaycastTriangle(const Triangle& triangle, const Ray& ray);
/// Exact. Gives the distance.
std::optional<float> RayIntersectsTriangleNew(const Ray& ray, const Triangle& triangle);

struct SurfacePoint {
  /// Where the triangle's corners begin among the mesh's indices.
  size_t firstIndex;
  Vec3 weights;
  Vec3 point;
  /// The way in which it was found.
  Vec3 direction;
};

/// The first point that a ray meets from `behind` its origin to `ahead` of it. Failing that, the middle of the nearest
/// triangle that is not behind the origin, within the sum of the two.
std::optional<SurfacePoint> FindSurface(const MeshData& mesh, const Ray& ray, float behind, float ahead);

}  // namespace Kivo
