/*
 * Chooses the main camera and converts points between the world, the viewport and the screen. The
 * viewport conversions measure along the view's axes and scale by its half size at the point's
 * depth; the screen conversions and the rays are built on them, so a change there reaches them
 * all.
 */
#include "engine/render/camera.h"

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/render/frame_drawer.h"
#include "engine/render/live.h"
#include "engine/render/view.h"

namespace Velmor {

Ref<Camera> Camera::Main() {
  Camera* marked = nullptr;
  Camera* onScreen = nullptr;
  // Overlay cameras never count, even when marked. A marked camera wins over an earlier unmarked
  // one, and may draw into a target.
  Live<Camera>().ForEach([&](Camera& camera) {
    if (camera.renderType == RenderType::Overlay) return;
    if (!marked && camera.isMain) marked = &camera;
    if (!onScreen && !camera.target) onScreen = &camera;
  });
  return marked ? marked : onScreen;
}

void Camera::Render() {
  if (!target) throw GraphicsError("A camera needs a target to draw at once");
  World::Service<FrameDrawer>().DrawIntoTarget(*this);
}

Vec2 Camera::PixelSize() const {
  if (target) return {target->Width(), target->Height()};
  return {Screen::Current().Width(), Screen::Current().Height()};
}

float Camera::Aspect() const {
  // A picture without pixels counts as 1 by 1, which gives 1 instead of 0 / 0.
  const Vec2 size = glm::max(PixelSize(), 1.f);
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // The conjugate undoes a unit rotation. The position is turned by it too, because the inverse of
  // turning and then moving is `back * (point - position)`.
  const Quat back = glm::conjugate(GetNode().Rotation());
  return Compose(back * -GetNode().Position(), back, Vec3(1));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
  const View view(*this, Aspect());
  const Vec3 offset = point - view.position;
  const float ahead = glm::dot(offset, view.forward);
  // In perspective, a point level with the camera has no place in the picture, and dividing by the
  // size there would fail.
  if (ahead == 0 && !orthographic) return {};
  const Vec2 sideways(glm::dot(offset, view.right), glm::dot(offset, view.up));
  // From -1..1 to 0..1: a point halfway from the middle to the right edge has 0.5 here and comes
  // out at 0.75.
  return {sideways / view.HalfSizeAt(ahead) * 0.5f + 0.5f, ahead};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
  const View view(*this, Aspect());
  const Vec2 sideways = (Vec2(point) * 2.f - 1.f) * view.HalfSizeAt(point.z);
  return view.position + view.right * sideways.x + view.up * sideways.y + view.forward * point.z;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(const Vec2& point) const {
  // Two depths under the same viewport point give the direction, which serves perspective and
  // orthographic cameras alike.
  const Vec3 start = ViewportToWorldPoint({point, nearClip});
  return {start, Normalized(ViewportToWorldPoint({point, nearClip + 1}) - start)};
}

Ray Camera::ScreenPointToRay(const Vec2& point) const { return ViewportPointToRay(point / PixelSize()); }

void Camera::OnEnable() {
  FrameDrawer::JoinFrames();
  Live<Camera>().Add(this);
}

void Camera::OnDisable() { Live<Camera>().Remove(this); }

}  // namespace Velmor
