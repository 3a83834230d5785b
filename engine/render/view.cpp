/*
 * Works out a camera's projection and the six planes that bound what it sees, in world space, and
 * tests boxes against them. The constructor takes the planes from the combined matrix, and
 * NarrowTo may then replace the four side planes before Sees is asked.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/node.h"

namespace Velmor {
namespace {

// Raised before it is used, so the first view is number 1 and 0 stands for none.
uint64_t s_viewCount = 0;

}  // namespace

Mat4 ProjectionOf(const Camera& camera, float aspect) {
  if (!camera.orthographic) {
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
  }
  // orthographicSize is half the height: a size of 5 at aspect 2 shows x from -10 to 10 and y from
  // -5 to 5.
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
  // GLM stores columns, so the transpose makes the rows accessible. A point is inside while -w <=
  // x <= w, which gives row 3 plus and minus row 0, and likewise for y and z. The order is left,
  // right, bottom, top, near, far; NarrowTo relies on it.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Size() * 0.5f;
  // The second term is how far the box extends towards the inside of the plane, so a box fails
  // once its innermost corner is outside. The planes need no normalising, since only the sign of
  // the sum counts.
  return std::ranges::all_of(
      planes, [&](const Vec4& plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

void View::NarrowTo(const PixelRect& part, int width, int height) {
  // A plane through the eye for each side, a pixel beyond the part, in clip space: x >= left * w, x <= right * w, and
  // so for y. The near and far planes stay.
  const auto edge = [](int pixel, int side) {
    // In a picture 100 wide, a part at x = 25 gives pixel 24 and so -0.52. A part at x = 0 gives
    // -1.02, which the clamp brings back to the picture's edge.
    return std::clamp(2 * static_cast<float>(pixel) / static_cast<float>(side) - 1, -1.f, 1.f);
  };
  const float left = edge(part.x - 1, width), right = edge(part.x + part.width + 1, width);
  const float bottom = edge(part.y - 1, height), top = edge(part.y + part.height + 1, height);
  // Starts from the matrix and not from the current planes, so a second call replaces the first
  // instead of narrowing it further.
  const Mat4 rows = glm::transpose(viewProjection);
  planes[0] = rows[0] - left * rows[3];
  planes[1] = right * rows[3] - rows[0];
  planes[2] = rows[1] - bottom * rows[3];
  planes[3] = top * rows[3] - rows[1];
}

Vec2 View::HalfSizeAt(float distance) const {
  const float halfHeight =
      camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return {halfHeight * aspect, halfHeight};
}

}  // namespace Velmor
