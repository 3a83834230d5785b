/*
 * Keeps a rectangle on the x and z axes, and tells whether a position touches or leaves it, where
 * a movement rebounds, and which point of its outline is nearest. SetBorder derives the corners
 * that the other methods read, so it comes first.
 */
#include "scenes/plaza/camera/camera_border.h"

#include <limits>

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

Vec3 ClosestPointOnSegment(const Vec3& start, const Vec3& end, const Vec3& point) {
  const Vec3 direction = end - start;
  const float length = glm::length(direction);
  // A segment of almost no length gets a zero direction instead of a division by zero, and the
  // result is then its start.
  const Vec3 unit = length > 0.00001f ? direction / length : Vec3(0);
  const float along = glm::dot(point - start, unit);
  if (along < 0) return start;
  if (along > length) return end;
  return start + unit * along;
}

}  // namespace

void CameraBorder::SetBorder(const Vec3& bottomLeft, const Vec3& topRight) {
  bottomLeftCorner = bottomLeft;
  topRightCorner = topRight;
  topLeftCorner = {bottomLeft.x, bottomLeft.y, topRight.z};
  bottomRightCorner = {topRight.x, topRight.y, bottomLeft.z};
  // The corners go round the outline, so that neighbours in the array are the ends of one side;
  // GetClosestPointOnQuadrilateral relies on this order.
  m_corners = {topLeftCorner, bottomLeftCorner, bottomRightCorner, topRightCorner};
  Log::d(TAG, "SetBorder() -----------------------------------------");
  for (size_t i = 0; i < m_corners.size(); ++i) Log::d(TAG, "SetBorder({0}) = {1}", i, m_corners[i]);
}

// The edge itself counts as arrived, while IsOutOfBorder needs a position beyond it.
bool CameraBorder::IsArrivedBorder(const Vec3& position) const {
  return position.x <= bottomLeftCorner.x || position.x >= topRightCorner.x || position.z <= bottomLeftCorner.z ||
         position.z >= topRightCorner.z;
}

bool CameraBorder::IsOutOfBorder(const Vec3& position) const {
  return position.x < bottomLeftCorner.x || position.x > topRightCorner.x || position.z < bottomLeftCorner.z ||
         position.z > topRightCorner.z;
}

// The x sides are tested first, so a corner gives the left or right normal. A position that
// touches no side falls through to the top one.
Vec3 CameraBorder::HitNormal(const Vec3& position) const {
  if (position.x <= bottomLeftCorner.x) return m_leftNormal;
  if (position.x >= topRightCorner.x) return m_rightNormal;
  if (position.z <= bottomLeftCorner.z) return m_bottomNormal;
  return m_topNormal;
}

Vec3 CameraBorder::GetReboundPosition(const Vec3& current, const Vec3& last) const {
  const Vec3 travel = current - last;
  // A step of 0.05 gives 1, and steps of 0.1 or more give the limit of 2.
  const float speed = std::min(glm::length(travel) * 20, 2.0f);
  const Vec3 normal = HitNormal(current);
  // Reflects the step about a normal of unit length: (-1, 0, 1) against (1, 0, 0) becomes (1, 0,
  // 1).
  const Vec3 mirrored = travel - 2 * glm::dot(travel, normal) * normal;
  const float length = glm::length(mirrored);
  const Vec3 unit = length > 0.00001f ? mirrored / length : Vec3(0);
  const Vec3 result = current + unit * speed;
  EngineLog::Info(Format("hitPoint = {0} , finalPosition = {1}， speed = {2}", current, result, speed));
  return result;
}

Vec3 CameraBorder::GetClosestPointOnQuadrilateral(const Vec3& point) const {
  Vec3 best(0);
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < m_corners.size(); ++i) {
    // The remainder joins the last corner to the first, which closes the outline.
    const Vec3 closest = ClosestPointOnSegment(m_corners[i], m_corners[(i + 1) % m_corners.size()], point);
    const float distance = glm::distance(point, closest);
    // On a tie the earlier side wins. A point inside also gets a point on the outline, not itself.
    if (distance < bestDistance) {
      best = closest;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace Kivo
