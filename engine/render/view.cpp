#include "engine/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/node.h"

namespace Velmor {
namespace {

uint64_t s_viewCount = 0;

}  // namespace

Mat4 ProjectionOf(const Camera& camera, float aspect) {
  if (!camera.orthographic) {
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
  }
  const Vec2 half = Vec2(aspect, 1) * camera.orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.nearClip, camera.farClip);
}

View::View(const Camera& camera, float aspect)
    : camera(camera),
      number(++s_viewCount),
      aspect(aspect),
      position(camera.GetNode().Position()),
      right(camera.GetNode().Right()),
      up(camera.GetNode().Up()),
      forward(camera.GetNode().Forward()),
      viewProjection(ProjectionOf(camera, aspect) * camera.ViewMatrix()) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Size() * 0.5f;
  return std::ranges::all_of(
      planes, [&](const Vec4& plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

Vec2 View::HalfSizeAt(float distance) const {
  const float halfHeight =
      camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return {halfHeight * aspect, halfHeight};
}

}  // namespace Velmor
