// What a figure is doing at one moment, in an animator's terms: how the trunk leans, where the hands and feet are, and
// what the face says. Every edit returns a new pose, so a pose reads as one sentence:
//
//   Pose hello = Standing(gender).Chest({0, 0, -6}).RightArm(RAISED).Feeling(HAPPY);
//
// A limb is always described as if it were the right one, so the same words serve for both sides.

#pragma once

#include <array>

#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

// Degrees: bowing forward, turning to the figure's right, and tilting to its right.
using Lean = Vec3;
Quat Rotation(Lean lean);

// How far each finger is curled, from 0 to 1. A thumb below 0 sticks out.
struct Grip {
  float thumb = 0.2f, index = 0.2f, middle = 0.28f, ring = 0.36f;
  // How far the first two fingers are apart.
  float spread = 0;
};

// An arm goes with the chest: its places and directions are those that it would have if the trunk were upright.
struct Arm {
  Vec3 wrist;
  // Where the palm faces, the elbow points and the fingers point. Without `fingers` the wrist is straight.
  Vec3 palm = -AXIS_X;
  Vec3 elbow{0.4f, -0.3f, -1};
  Vec3 fingers{0};
  Grip grip;

  Arm Moved(Vec3 offset) const { return {wrist + offset, palm, elbow, fingers, grip}; }
  Arm With(Grip other) const { return {wrist, palm, elbow, fingers, other}; }
};

// A foot stays where it is, whatever the trunk does.
struct Foot {
  // Where the sole is below the ankle.
  Vec3 at{0.068f, 0, 0};
  // Bowing rolls it onto its toes, or back onto its heel; turning points the toes and the knee outwards.
  Lean lean{0, 8, 0};
};

// The blend shapes that motions use, each from 0 to 1.
struct Expression {
  float blink = 0, wink = 0, smilingEyes = 0, wideEyes = 0, softEyes = 0;
  float laugh = 0, grin = 0, oh = 0, pout = 0, leftCorner = 0, rightCorner = 0;
  float raisedBrows = 0, boldBrows = 0, worriedBrows = 0;
};

enum Side { LEFT, RIGHT };

// Nothing but floats, so that poses can be mixed number by number.
struct Pose {
  // Where the figure stands, and how far it has turned to its right. All else is measured from there.
  Vec3 place{0};
  float facing = 0;
  // How far the hips are from where they rest. They sink further of their own accord if a foot is out of reach.
  Vec3 shift{0};
  // Each on top of the one before.
  Lean hips{0}, chest{0}, head{0};
  std::array<Arm, 2> arms;
  std::array<Foot, 2> feet;
  Expression face;

  Pose At(Vec3 where, float degrees = 0) const;
  Pose Hips(Vec3 offset, Lean lean = Lean(0)) const;
  Pose Chest(Lean lean) const;
  Pose Head(Lean lean) const;
  Pose LeftArm(const Arm& arm) const;
  Pose RightArm(const Arm& arm) const;
  Pose Arms(const Arm& arm) const { return LeftArm(arm).RightArm(arm); }
  Pose LeftFoot(const Foot& foot) const;
  Pose RightFoot(const Foot& foot) const;
  Pose Feet(const Foot& foot) const { return LeftFoot(foot).RightFoot(foot); }
  Pose Feeling(const Expression& expression) const;

  // For a hand that rests on something: `arm` is measured like a foot, not from the chest. Pose the trunk first.
  Pose Resting(Side side, const Arm& arm) const;
  // The whole figure off the ground, or, below 0, with its knees bent.
  Pose Raised(float height) const;
  Pose Mirrored() const;
};

using PoseNumbers = std::array<float, sizeof(Pose) / sizeof(float)>;
PoseNumbers ToNumbers(const Pose& pose);
Pose FromNumbers(const PoseNumbers& numbers);

// `amount` may go beyond 1, to overshoot.
Pose Mix(const Pose& from, const Pose& to, float amount);

}  // namespace Standin::Art
