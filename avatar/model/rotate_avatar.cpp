/*
 * Turns the node by the first finger's sideways movement or, for one frame after a reset, back
 * towards the rotation stored in OnStart; touches are ignored in that frame.
 */
#include "avatar/model/rotate_avatar.h"

#include <cmath>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Kivo {
namespace {

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. At 0.5 the
  // angle is 2 * 60 = 120 degrees, so a limit of 30 goes a quarter of the way. Near 1 the angle
  // would be a divisor of almost zero.
  const float alignment = std::abs(glm::dot(from, to));
  if (alignment > 0.999999f) return to;
  return Slerp(from, to, maxDegrees / glm::degrees(2 * std::acos(alignment)));
}

}  // namespace

void RotateAvatar::OnStart() { originalRotation = GetNode().Rotation(); }

void RotateAvatar::OnFrame() {
  Node& node = GetNode();
  if (std::exchange(isReset, false)) {
    // A single step, whose reach grows with the app's age: after some seconds it goes all the way.
    node.SetRotation(RotateTowards(node.Rotation(), originalRotation, static_cast<float>(Time::Now()) * rotateSpeed));
    return;
  }

  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty() || touches.front().phase != TouchPhase::Moved) return;
  // At a speed of 25, 10 pixels to the right in 0.02 seconds give -5 degrees.
  const float degrees = -touches.front().delta.x * rotateSpeed * Time::Delta();
  node.SetLocalRotation(glm::normalize(node.LocalRotation() * AngleAxis(degrees, AXIS_Y)));
}

}  // namespace Kivo
