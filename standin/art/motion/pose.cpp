/*
 * Copies the current pose and changes one part of the copy, so a chain of edits leaves its
 * starting pose as it was. Most edits just store what they are given, but Resting runs the solver,
 * because it must know where the trunk ends up. Mixing treats a pose as a flat row of floats.
 */
#include "standin/art/motion/pose.h"

#include <cstring>

#include "standin/art/motion/solver.h"

namespace Standin::Art {
namespace {

template <class Edit>
Pose Edited(Pose pose, Edit edit) {
  edit(pose);
  return pose;
}

}  // namespace

Quat Rotation(Lean lean) { return FromEuler(lean.x, lean.y, -lean.z); }

Pose Pose::At(Vec3 where, float degrees) const {
  return Edited(*this, [&](Pose& pose) {
    pose.place = where;
    pose.facing = degrees;
  });
}

Pose Pose::Hips(Vec3 offset, Lean lean) const {
  return Edited(*this, [&](Pose& pose) {
    pose.shift = offset;
    pose.hips = lean;
  });
}

Pose Pose::Chest(Lean lean) const {
  return Edited(*this, [&](Pose& pose) { pose.chest = lean; });
}

Pose Pose::Head(Lean lean) const {
  return Edited(*this, [&](Pose& pose) { pose.head = lean; });
}

Pose Pose::LeftArm(const Arm& arm) const {
  return Edited(*this, [&](Pose& pose) { pose.arms[LEFT] = arm; });
}

Pose Pose::RightArm(const Arm& arm) const {
  return Edited(*this, [&](Pose& pose) { pose.arms[RIGHT] = arm; });
}

Pose Pose::LeftFoot(const Foot& foot) const {
  return Edited(*this, [&](Pose& pose) { pose.feet[LEFT] = foot; });
}

Pose Pose::RightFoot(const Foot& foot) const {
  return Edited(*this, [&](Pose& pose) { pose.feet[RIGHT] = foot; });
}

Pose Pose::Feeling(const Expression& expression) const {
  return Edited(*this, [&](Pose& pose) { pose.face = expression; });
}

// Solves the pose at the origin, facing ahead, and undoes the chest's move and turn, so that the
// wrist lands on `arm.wrist` once the solver carries the arm along with the chest. A later change
// to the trunk moves the hand off its spot, and so can one to the feet, which may pull the hips
// down.
Pose Pose::Resting(Side side, const Arm& arm) const {
  if (side == LEFT) return Mirrored().Resting(RIGHT, arm).Mirrored();
  const Placement chestNow = Solve(At(Vec3(0))).at("chest");
  const Quat back = glm::inverse(chestNow.turn);
  const Vec3 wrist = AvatarSkeleton()["chest"].position + back * (arm.wrist - chestNow.position);
  return RightArm({wrist, back * arm.palm, back * arm.elbow, back * arm.fingers, arm.grip});
}

Pose Pose::Raised(float height) const {
  return Edited(*this, [&](Pose& pose) {
    pose.shift.y += height;
    // With -0.1 the hips drop and the feet stay; with 0.1 both rise together and the legs keep
    // their shape.
    for (Foot& foot : pose.feet) foot.at.y += std::max(height, 0.0f);
  });
}

Pose Pose::Mirrored() const {
  return Edited(*this, [](Pose& pose) {
    pose.place.x *= -1;
    pose.shift.x *= -1;
    pose.facing *= -1;
    for (Lean* lean : {&pose.hips, &pose.chest, &pose.head}) *lean *= Lean(1, -1, -1);
    // The limbs need no change of sign, as each is stored in a right limb's terms.
    std::swap(pose.arms[LEFT], pose.arms[RIGHT]);
    std::swap(pose.feet[LEFT], pose.feet[RIGHT]);
  });
}

PoseNumbers ToNumbers(const Pose& pose) {
  static_assert(std::is_standard_layout_v<Pose>);
  PoseNumbers numbers;
  std::memcpy(numbers.data(), &pose, sizeof(pose));
  return numbers;
}

Pose FromNumbers(const PoseNumbers& numbers) {
  return Edited({}, [&](Pose& pose) { std::memcpy(static_cast<void*>(&pose), numbers.data(), sizeof(pose)); });
}

// Angles mix as plain numbers too: facing from 350 to 10 goes back through 180.
Pose Mix(const Pose& from, const Pose& to, float amount) {
  auto numbers = ToNumbers(from);
  const auto targets = ToNumbers(to);
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = LerpUnclamped(numbers[i], targets[i], amount);
  return FromNumbers(numbers);
}

}  // namespace Standin::Art
