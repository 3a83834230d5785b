/*
 * Finds the point of a mesh's surface that a bone at rest points at. GetSourceBoneMatrix places
 * the bone in the mesh's space, a ray is made from that matrix, and FindSurface follows it through
 * the triangles, falling back to the nearest triangle when nothing is hit. Both searches go
 * through the whole index list and shrink their reach with each better find. No state is kept
 * between calls.
 */
#include "avatar/model/physics/mesh_trace.h"

#include <algorithm>

#include "engine/render/skinned_renderer.h"

namespace Kivo {
namespace {

std::optional<Mat4> BindPoseOf(const Ref<Node>& bone, const SkinnedRenderer& skin) {
  const size_t index = std::ranges::find(skin.bones, bone) - skin.bones.begin();
  if (index == skin.bones.size() || !skin.GetMesh()) return std::nullopt;
  const std::vector<Mat4>& bindPoses = skin.GetMesh()->Data().bindPoses;
  return index < bindPoses.size() ? std::optional(bindPoses[index]) : std::nullopt;
}

/// Möller and Trumbore's test. `tolerance` is on the scale of the determinant, twice the area that the ray sees.
std::optional<TriangleHit> Intersect(const Triangle& triangle, const Ray& ray, float tolerance) {
  const Vec3 edge1 = triangle.b - triangle.a;
  const Vec3 edge2 = triangle.c - triangle.a;
  const Vec3 across2 = glm::cross(ray.direction, edge2);
  const float determinant = glm::dot(edge1, across2);
  if (!(determinant > tolerance)) return std::nullopt;

  const Vec3 offset = ray.origin - triangle.a;
  const Vec3 across1 = glm::cross(offset, edge1);
  const float u = glm::dot(offset, across2);
  const float v = glm::dot(ray.direction, across1);
  // Here u and v are still multiplied by the determinant. For corners (0, 0, 0), (1, 0, 0) and (0,
  // 1, 0) and a ray from (0.25, 0.5, 2) along (0, 0, -1), the determinant is 1, u is 0.25 and v is
  // 0.5, giving a distance of 2 and the weights (0.25, 0.25, 0.5).
  if (!(u >= 0 && v >= 0 && u + v - determinant <= tolerance)) return std::nullopt;
  return TriangleHit{glm::dot(edge2, across1) / determinant, Vec3(determinant - u - v, u, v) / determinant};
}

std::optional<SurfacePoint> FirstHit(const MeshData& mesh, const Ray& ray, float reach) {
  std::optional<SurfacePoint> found;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const Triangle triangle = Triangle::Of(mesh, first);
    const std::optional<TriangleHit> hit = RaycastTriangle(triangle, ray);
    if (!hit || !(hit->distance > 0 && hit->distance < reach)) continue;
    // Later triangles must now be nearer than this one, so the last find is the first hit along
    // the ray.
    reach = hit->distance;
    found = {first, hit->weights, triangle.At(hit->weights), ray.direction};
  }
  return found;
}

std::optional<SurfacePoint> NearestTriangle(const MeshData& mesh, const Ray& ray, float reach) {
  const Vec3 thirds(1.0f / 3);
  std::optional<SurfacePoint> found;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const Vec3 middle = Triangle::Of(mesh, first).At(thirds);
    const Vec3 way = middle - ray.origin;
    if (!(glm::dot(ray.direction, way) >= 0 && glm::length(way) < reach)) continue;
    reach = glm::length(way);
    // The direction reported is the way to the middle, not the ray's own.
    found = {first, thirds, middle, Normalized(way)};
  }
  return found;
}

}  // namespace

std::optional<Mat4> GetSourceBoneMatrix(Node& avatar, Node& bone, const RestPlacements& rest) {
  for (const auto& skin : avatar.FindComponents<SkinnedRenderer>(Inactive::Include)) {
    if (const std::optional<Mat4> bindPose = BindPoseOf(bone, *skin)) return glm::inverse(*bindPose);
  }

  const auto recorded = rest.find(bone.Name());
  if (recorded == rest.end() || !bone.Parent()) return std::nullopt;
  const std::optional<Mat4> parent = GetSourceBoneMatrix(avatar, *bone.Parent(), rest);
  if (!parent) return std::nullopt;
  const auto& [position, rotation, scale] = recorded->second;
  // With the parent at (0, 1, 0), unturned and unscaled, a rest position of (0, 0.2, 0) puts the
  // bone at (0, 1.2, 0).
  return *parent * Compose(position, rotation, scale);
}

Triangle Triangle::Of(const MeshData& mesh, size_t firstIndex) {
  const uint32_t* corners = &mesh.indices[firstIndex];
  return {mesh.positions[corners[0]], mesh.positions[corners[1]], mesh.positions[corners[2]]};
}

std::optional<TriangleHit> RaycastTriangle(const Triangle& triangle, const Ray& ray) {
  return Intersect(triangle, ray, 1e-5f);
}

std::optional<float> RayIntersectsTriangleNew(const Ray& ray, const Triangle& triangle) {
  const std::optional<TriangleHit> hit = Intersect(triangle, ray, 0);
  return hit ? std::optional(hit->distance) : std::nullopt;
}

std::optional<SurfacePoint> FindSurface(const MeshData& mesh, const Ray& ray, float behind, float ahead) {
  // The ray starts early by `behind`, so with 0.1 behind and 0.4 ahead the reach is 0.5, and a hit
  // 0.1 along it lies at the bone itself. The fallback uses the unshifted ray.
  const std::optional<SurfacePoint> hit = FirstHit(mesh, {ray.At(-behind), ray.direction}, behind + ahead);
  return hit ? hit : NearestTriangle(mesh, ray, behind + ahead);
}

}  // namespace Kivo
