/*
 * Builds the four sofa motions from key poses with times in seconds, and hands them out by design
 * name. Sitting gives the shared starting pose, at SEAT, which the seated motions vary. A step
 * given to With then changes the pose at each moment, for movement too quick or too regular to
 * write as keys. Sit, Type and Sleep loop, while Poke plays once and ends in the pose it began
 * with.
 */
#include "standin/art/repertoire/repertoire.h"
#include "standin/art/rooms/sofa_measures.h"

// The friend sits to the figure's right.

namespace Standin::Art {
namespace {

const Arm ON_CUSHION{{0.2f, SEAT_HEIGHT + 0.11f, 0.05f}, -AXIS_Y, {0.5f, 0, -1}, {0.45f, -0.6f, 0.5f}, FLAT};
const Arm ON_LAP{{0.085f, SEAT_HEIGHT + 0.18f, 0.135f}, -AXIS_Y, ELBOW_OUT, {-0.3f, -0.45f, 0.85f}};

// The chest lean is added to a forward lean of 6, so a caller gives only its difference: {0, 0,
// -4} becomes {6, 0, -4}. One arm and one foot serve both sides.
Pose Sitting(Gender gender, Lean chest = Lean(0)) {
  const bool female = gender == Gender::Female;
  // Her thighs slope down, so that a skirt lies over them.
  const Vec3 seated = AXIS_Y * (SEAT_HEIGHT - (female ? 0.45f : 0.48f));
  const Foot dangling = female ? Foot{{0.055f, 0.02f, 0.255f}, {4, -5, 0}} : Foot{{0.105f, 0.075f, 0.26f}, {0, 16, 0}};
  const Arm& arm = female ? ON_LAP : ON_CUSHION;
  const Pose pose = Pose().At(SEAT).Hips(seated, {-3, 0, 0}).Chest(chest + Lean(6, 0, 0)).Feet(dangling);
  return pose.Resting(LEFT, arm).Resting(RIGHT, arm).Head({-3, 0, 0}).Feeling(CONTENT);
}

// The two sides get opposite signs, so one foot kicks while the other hangs. With amount 1 and
// Swing at 1, the left foot's kick is 1 (0.035 up, 0.11 forward, lean.x down by 22) and the right
// foot's is 0.
void SwingFeet(Pose& pose, float time, float period, float amount) {
  for (Side side : {LEFT, RIGHT}) {
    const float kick = amount * (0.5f + 0.5f * Swing(time, period) * (side == LEFT ? 1 : -1));
    pose.feet[side].at += Vec3(0, 0.035f * kick * kick, 0.11f * kick);
    pose.feet[side].lean.x -= 22 * kick;
  }
}

// The feet's period of 1.44 goes into 7.2 exactly five times, so they don't jump when the loop
// starts again. A new length needs a period that divides it.
Motion Sit(Gender gender) {
  const Pose rest = Sitting(gender), swayed = Sitting(gender, {0, 0, -4}).Head({-4, -4, -6});
  const Pose glance = Sitting(gender, {0, 9, 4}).Head({-3, 28, 6});
  return Loop(7.2f, {{0, rest},
                     {1.5f, swayed},
                     {2.7f, rest},
                     {3.4f, glance},
                     {3.8f, glance.Feeling(BLISSFUL)},
                     {4.8f, glance.Feeling(BLISSFUL)},
                     {5.2f, glance},
                     {6, rest}})
      .With([](Pose& pose, float time) { SwingFeet(pose, time, 1.44f, 1); });
}

Motion Type(Gender gender) {
  const Arm onKeys{KEYBOARD + Vec3(0.075f, 0.06f, -0.07f), -AXIS_Y, ELBOW_OUT, {-0.2f, -0.1f, 1}, CUPPED};
  const Pose typing =
      Sitting(gender, {3, 0, 0}).Resting(LEFT, onKeys).Resting(RIGHT, onKeys).Head({1, -5, 0}).Feeling(ABSORBED);
  const Pose thinking = typing.Head({-12, 10, 8}).Feeling({.oh = 0.6f, .raisedBrows = 0.8f});
  const Pose lineEnd = typing.Head({2, 6, 2});
  return Loop(4.8f, {{0, typing}, {2.5f, lineEnd}, {3, thinking}, {3.6f, thinking}, {4, typing.Feeling(HAPPY)}})
      .With([](Pose& pose, float time) {
        // Fades the typing out around the thinking keys at 3 to 3.6, so that the hands and the
        // head keep still.
        const float busy = 1 - During(2.8f, 3.8f, time);
        for (Side side : {LEFT, RIGHT}) {
          const float own = side == LEFT ? time : time + 0.15f;
          const float tap = busy * Swing(own, 0.3f);
          // Adding busy to tap keeps the wrist from sinking into the keys: the lift runs from 0
          // with Swing at -1 to 0.028 at 1.
          pose.arms[side].wrist += Vec3(0.012f * busy * Swing(own, 0.8f), 0.014f * (tap + busy), 0);
          pose.arms[side].fingers.y += 0.3f * tap;
        }
        pose.head.x += 0.8f * busy * Swing(time, 0.6f);
      });
}

/// Curled up on its left side, with its head on the cushion at the sofa's end.
Motion Sleep(Gender) {
  // Both keys have blink at 1, which keeps the eyes shut while the mouth and the chest breathe.
  const Expression asleep{.blink = 1, .oh = 0.25f};
  const Pose lying = Pose()
                         .At(SEAT)
                         .Hips({0.1f, SEAT_HEIGHT - 0.465f, -0.04f}, {0, 0, -80})
                         .Chest({8, 0, 14})
                         .Head({-4, 0, 2})
                         .LeftFoot({{-0.27f, SEAT_HEIGHT - 0.015f, -0.07f}, {0, 0, 85}})
                         .RightFoot({{0.29f, SEAT_HEIGHT + 0.06f, -0.04f}, {0, 0, -80}})
                         .LeftArm({{0.1f, 0.86f, 0.19f}, -AXIS_X, {0.2f, -1, 0.3f}, {0, 0.8f, 0.4f}})
                         .RightArm({{-0.02f, 0.76f, 0.17f}, {-0.7f, 0, -0.6f}, {0.6f, -1, 0.3f}})
                         .Feeling(asleep);
  return Loop(4, {{0, lying}, {1.8f, lying.Chest({4, 0, 17}).Head({-6, 0, 0}).Feeling({.blink = 1, .oh = 0.8f})}});
}

/// Both lean in, and their fingers meet over the middle of the sofa.
Motion Poke(Gender gender) {
  const Pose rest = Sitting(gender);
  const Pose aim = Sitting(gender, {-3, 14, -7})
                       .Head({0, 22, -3})
                       .Feeling(SMUG)
                       .RightArm({{0.22f, 0.84f, 0.13f}, -AXIS_Y, ELBOW_DOWN, {0.8f, 0.4f, 0.3f}, POINTING});
  // In the figure's own space the sofa's middle is at -SEAT.x; the wrist stops 0.095 to one side
  // of it, which leaves room for the hand and the pointing finger.
  const Arm reaching{{-SEAT.x - 0.095f, SEAT_HEIGHT + 0.41f, 0.14f}, {0, -1, 0.4f}, ELBOW_DOWN, {1, 0.1f, 0}, POINTING};
  const Pose touch = Sitting(gender, {2, 4, 15}).Head({-3, 22, -4}).Resting(RIGHT, reaching).Feeling(CURIOUS);
  const Pose giggle = Sitting(gender, {-7, 0, -6}).Head({-6, 8, -8}).Arms(GATHERED).Feeling(JOYFUL);
  return Once({{0, rest}, {0.45f, aim}, {0.7f, touch}, {1.05f, touch}, {1.4f, giggle}, {2.1f, giggle}, {2.6f, rest}})
      .With([](Pose& pose, float time) {
        // Reaches a little past the giggle keys at 1.4 and 2.1. It also scales the feet, which
        // hang still for the rest of the motion.
        const float giggling = During(1.35f, 2.15f, time);
        pose.chest.x += 2 * giggling * Swing(time, 0.22f);
        SwingFeet(pose, time, 0.4f, giggling);
      });
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays good.
const MotionDesigns& SofaMotions() {
  static const MotionDesigns designs = {{"sit", Sit}, {"type", Type}, {"sleep", Sleep}, {"poke", Poke}};
  return designs;
}

}  // namespace Standin::Art
