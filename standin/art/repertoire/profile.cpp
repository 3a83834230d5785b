/*
 * Builds the profile page's motions around two resting poses, Upright and Lying, which the motions
 * share as their first and last keys. LieDown and GetUp go between the two through PushingOff, Lie
 * and Greet start and end lying, and ShowOff loops from upright. Since the joins depend on equal
 * poses, a change to a resting pose belongs in its function and not in a single motion.
 */
#include "standin/art/repertoire/repertoire.h"

// The page's sheet hides the figure up to the chest, and the figure lies on its top edge as on a window sill. Each
// motion ends in the pose that the next one starts with.

namespace Standin::Art {
namespace {

constexpr float SILL_HEIGHT = 0.7f;
// Measured from the sill, so the hands follow if its height changes: here the wrist is at 0.735,
// palm down.
const Arm ON_SILL{{0.058f, SILL_HEIGHT + 0.035f, 0.235f}, -AXIS_Y, {1, -0.2f, 0.3f}, {-0.85f, 0.1f, 0.45f}, FLAT};

Pose Upright(Gender gender) { return Standing(gender).Feeling(CONTENT); }

Pose OnSill(Gender gender, float tilt = 0) {
  // The tilt rolls the head fully and the chest by 0.3 of it, and moves the hips against it: a
  // tilt of 10 gives 10, 3 and -0.02.
  const Pose pose = Upright(gender).Hips({-0.002f * tilt, -0.014f, -0.1f}, {27, 0, 0}).Chest({17, 0, tilt * 0.3f});
  // The pitches 27, 17 and -42 add up to 2, so the face looks ahead although the trunk lies
  // forward. The right hand is 0.012 higher than the left, on top of it.
  return pose.Head({-42, 0, tilt})
      .LeftFoot({{0.07f, 0, -0.13f}, {28, 0, 0}})
      .Resting(LEFT, ON_SILL)
      .Resting(RIGHT, ON_SILL.Moved({0.01f, 0.012f, -0.04f}));
}

Pose Lying(Gender gender) { return OnSill(gender, gender == Gender::Female ? 8 : -5); }

Motion Lie(Gender gender) {
  // Takes the roll back from the pose, so that either gender tips to its other side: 8 gives -6.4,
  // and -5 gives 4.
  const Pose rest = Lying(gender), other = OnSill(gender, -0.8f * rest.head.z);
  return Once({{0, rest}, {1.7f, other}, {2.4f, other}, {4.2f, rest}}).With([](Pose& pose, float time) {
    // Adding 1 keeps the tapping on one side of the resting fingers.
    pose.arms[RIGHT].fingers.y += 0.3f * (1 + Swing(time, 0.4f)) * During(1.6f, 2.8f, time);
  });
}

/// Notices something to either side, and then the visitor.
Motion Greet(Gender gender) {
  const Pose rest = Lying(gender);
  const Pose right = OnSill(gender, 3).Head({-40, 22, 6}).Feeling(CURIOUS);
  const Pose left = OnSill(gender, -3).Head({-40, -22, -6}).Feeling(CURIOUS);
  const Arm waving{{0.3f, SILL_HEIGHT + 0.155f, 0.22f}, AXIS_Z, ELBOW_DOWN, {0.2f, 0.9f, 0}, OPEN};
  // Replaces the resting right arm; the left one stays on the sill.
  const Pose hello = OnSill(gender, -10).Resting(RIGHT, waving).Feeling(JOYFUL);
  return Once({{0, rest},
               {0.5f, right},
               {1, right},
               {1.6f, left},
               {2, left},
               {2.6f, hello},
               {3.9f, hello},
               {4.6f, rest}})
      .With([](Pose& pose, float time) {
        pose.arms[RIGHT].fingers.x += 0.55f * Swing(time, 0.42f) * During(2.7f, 3.9f, time);
      });
}

/// Half way: the hands are on the sill and the trunk is nearly upright.
Pose PushingOff(Gender gender) {
  const Arm pushing{{0.15f, SILL_HEIGHT + 0.025f, 0.19f}, -AXIS_Y, ELBOW_OUT, {-0.2f, 0, 1}, FLAT};
  // About half of the lying pose's lean and backward shift, so the blend to either side covers a
  // similar distance.
  const Pose pose = Upright(gender).Hips({0, -0.012f, -0.045f}, {12, 0, 0}).Chest({6, 0, 0}).Head({-12, 0, 0});
  return pose.Resting(LEFT, pushing).Resting(RIGHT, pushing);
}

Motion LieDown(Gender gender) {
  return Once({{0, Upright(gender)}, {0.4f, PushingOff(gender)}, {0.8f, Lying(gender)}, {0.85f, Lying(gender)}});
}

Motion GetUp(Gender gender) {
  // The keys of LieDown in reverse order, with the same times.
  return Once({{0, Lying(gender)}, {0.4f, PushingOff(gender)}, {0.8f, Upright(gender)}, {0.85f, Upright(gender)}});
}

Motion ShowOff(Gender gender) {
  const Pose rest = Upright(gender);
  const Pose easy = WeightOn(rest, -1).LeftArm(ON_HIP).Head({-1, 5, 7});
  const Pose rocking = WeightOn(rest, 0.9f).Chest({-3, 8, 7}).Head({-2, -6, -8}).Feeling(BLISSFUL);
  return Loop(7, {{0, rest},
                  {0.6f, rest},
                  {1.4f, easy},
                  {3, easy.Head({0, -6, 3}).Feeling(HAPPY)},
                  {4.1f, rocking},
                  {5.2f, rocking},
                  {6.2f, rest}});
}

}  // namespace

const MotionDesigns& ProfileMotions() {
  static const MotionDesigns designs = {
      {"lie", Lie}, {"greet", Greet}, {"lie down", LieDown}, {"get up", GetUp}, {"show off", ShowOff}};
  return designs;
}

}  // namespace Standin::Art
