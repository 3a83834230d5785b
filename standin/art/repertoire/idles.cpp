/*
 * Builds the motions that can go on without end. Those that stay in place are keyed poses given to
 * Loop with a period, and With adds small quick movements on top of the blended keys. Walk and Run
 * have no keys: they fill in a Gait, from which Cycle computes the whole body for a moment, with
 * Stride placing each foot. Idles lists them all by name, and the names "phone", "balloon" and
 * "sign" are also the ones under which the props are found.
 */
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {
namespace {

Motion Idle(Gender gender) {
  // It only blinks, so that the expression a user has chosen shows.
  const Pose rest = Standing(gender);
  // The keys lie half a period apart, 2.6 of 5.2 seconds, so the weight takes as long to go over
  // as to come back.
  return Loop(5.2f, {{0, WeightOn(rest, 0.35f).Head({0, -2, 2})}, {2.6f, WeightOn(rest, -0.35f).Head({-1, 3, -2})}});
}

Motion LookAround(Gender gender) {
  const Pose rest = Standing(gender).Feeling(CONTENT);
  const Pose right = WeightOn(rest, 0.8f).Chest({0, 10, 6}).Head({-4, 26, 3});
  // Posed by itself instead of mirrored from the right, so that the second look differs in tilt
  // and in the brows.
  const Pose left = WeightOn(rest, -0.8f).Chest({0, -10, -6}).Head({-7, -24, -5}).Feeling({.raisedBrows = 0.6f});
  return Loop(7, {{0, rest}, {0.9f, rest}, {1.6f, right}, {2.8f, right}, {3.7f, left}, {5, left}, {5.9f, rest}});
}

Motion Stretch(Gender gender) {
  const Pose rest = Standing(gender);
  const Pose gather = Crouching(rest, 0.02f).Arms(GATHERED);
  // The hips rise by 0.03 while the feet pitch by 18 degrees where they stand, which puts the
  // figure on its toes.
  const Pose tall = rest.Hips({0, 0.03f, 0.015f})
                        .Chest({-12, 0, 0})
                        .Head({-10, 0, 0})
                        .Arms(ALOFT)
                        .Feet({rest.feet[RIGHT].at, {18, 11, 0}})
                        .Feeling({.blink = 1, .oh = 1, .raisedBrows = 1});
  const Pose loose = rest.Raised(-0.012f).Chest({5, 0, 0}).Feeling(BLISSFUL);
  // The key at 3.75 replaces the blended arms with spread ones, so they come down by the sides and
  // not straight from above the head.
  return Loop(6, {{0, rest},
                  {0.8f, rest},
                  {1.3f, gather},
                  {2, tall},
                  {2.6f, tall.Chest({-10, 0, 12})},
                  {3.3f, tall.Chest({-10, 0, -12})},
                  {3.75f, Mix(tall, loose, 0.5f).Arms(SPREAD)},
                  {4.2f, loose},
                  {5, rest}});
}

Motion Hum(Gender gender) {
  const Pose rest = Standing(gender).Arms(BEHIND_BACK).Feeling(BLISSFUL);
  const Pose right = WeightOn(rest, 1).Chest({-2, 10, 9}).Head({-3, 4, 8});
  const Pose dip = rest.Raised(-0.012f).Head({3, 0, 0});
  // The dip comes between both sways, so the body bobs twice in each cycle of 2.4 seconds.
  return Loop(2.4f, {{0, right}, {0.6f, dip}, {1.2f, right.Mirrored()}, {1.8f, dip}});
}

Motion CheckPhone(Gender gender) {
  // The props are carried by the right hand, so the holding arm has to be the right one here and
  // in the two motions below.
  const Arm holding{{0.15f, 0.76f, 0.21f}, {-0.25f, 0.7f, -0.7f}, ELBOW_DOWN, {-0.45f, 0.6f, 0.65f}, CUPPED};
  const Pose reading =
      WeightOn(Standing(gender), -0.8f).LeftArm(ON_HIP).RightArm(holding).Head({11, 9, 0}).Feeling(ABSORBED);
  const Pose amused = reading.Chest({-5, 0, -6}).Head({4, 6, -5}).Feeling(JOYFUL);
  return Loop(6, {{0, reading}, {2.8f, reading.Head({17, 12, 3})}, {3.3f, amused}, {4.3f, amused}, {4.9f, reading}})
      .With([](Pose& pose, float time) {
        // The thumb's 0.6 seconds go ten times into the loop of 6, so the tapping meets itself at
        // the seam. Keep a whole number when changing either.
        pose.arms[RIGHT].grip.thumb += 0.4f * Swing(time, 0.6f);
        // The laugh shakes the chest just between the two amused keys.
        pose.chest.x += 1.6f * Swing(time, 0.25f) * During(3.3f, 4.3f, time);
      });
}

Motion HoldBalloon(Gender gender) {
  const Arm holding{{0.3f, 0.83f, 0.13f}, -AXIS_X, ELBOW_DOWN, {0.4f, 0.1f, 0.5f}, FIST};
  const Pose rest = WeightOn(Standing(gender), -0.6f).RightArm(holding).Feeling(CONTENT);
  const Pose gazing = WeightOn(rest, 0.5f).Head({-16, 24, -6}).Feeling(HAPPY);
  // A pull on the string: the hand goes down by 0.06 and the body gives by 0.01. It is keyed
  // twice, with the gaze in between.
  const Pose tug = gazing.RightArm(holding.Moved({-0.01f, -0.06f, 0})).Raised(-0.01f);
  return Loop(5.6f, {{0, rest},
                     {1, rest},
                     {1.8f, gazing},
                     {2.2f, tug},
                     {2.7f, gazing},
                     {3.1f, tug},
                     {3.7f, gazing},
                     {4.6f, rest.Head({0, 0, -7}).Feeling(BLISSFUL)}});
}

/// Holds up a sign beside the head, and waves it a little.
Motion HoldSign(Gender gender) {
  const Arm holding{{0.3f, 0.9f, 0.15f}, -AXIS_X, ELBOW_DOWN, {0.3f, 0.2f, 0.5f}, FIST};
  const Pose rest = WeightOn(Standing(gender), -0.5f).RightArm(holding).LeftArm(ON_HIP).Feeling(HAPPY);
  const Pose lean = WeightOn(rest, 0.6f).Chest({-2, 4, 5}).Head({-3, 6, 7}).RightArm(holding.Moved({0.01f, 0.03f, 0}));
  return Loop(3.2f, {{0, rest}, {1.6f, lean.Feeling(JOYFUL)}});
}

// The measures by which a walk and a run differ. Lengths are in the units of the poses, angles in
// degrees.
struct Gait {
  // One whole cycle, that is, a step with either foot.
  float seconds;
  /// The share of a cycle that a foot is on the ground, and how far it travels there.
  float contact, stride;
  // The lift also sets how far the heel kicks up behind: Stride adds up to 160 degrees times it,
  // about 4.5 for the walk and 24 for the run.
  float footLift, crouch;
  /// How much higher the hips are over the standing foot: a walker vaults over it, and a runner sinks into it.
  float bounce;
  // The forward pitch of the hips. Cycle turns the head back by 0.7 of it, which keeps the face
  // up.
  float lean;
  Arm forward, back;
};

/// `phase` is 0 when the heel comes down. On the ground the foot moves evenly, so it does not slide.
Foot Stride(const Gait& gait, const Foot& standing, float phase) {
  // Splits the cycle in two: grounded goes from 0 to 1 up to the contact share and stays there,
  // then swung goes from 0 to 1. Swung must not be negative, since the power below would not be a
  // number.
  const float grounded = std::min(phase / gait.contact, 1.0f), swung = InverseLerp(gait.contact, 1, phase);
  // With the walk's stride of 0.38 the foot lands 0.179 ahead and leaves 0.201 behind. The sine is
  // 0 at both ends of the swing, so it lets the foot trail at first and overreach later without a
  // jump.
  const float forward = gait.stride * (0.47f - grounded + Ramp(0, 1, swung)) - 0.03f * Sin(360 * swung);
  // Lands with the toes 16 degrees up, flattens within a quarter of the contact, rolls onto the
  // toes from 0.55 of it, and ends the swing at -16 again, where the next contact starts.
  const float roll = -16 * Ramp(0.25f, 0, grounded) + 34 * Ramp(0.55f, 1.05f, grounded) * Ramp(0.9f, 0.25f, swung) +
                     160 * gait.footLift * Bump(swung / 0.35f - 1) - 16 * Ramp(0.6f, 1, swung);
  // The power moves the highest point forward, to about 0.42 of the swing instead of its middle.
  const float lift = gait.footLift * Sin(180 * std::pow(swung, 0.8f));
  // The maximum removes a sine that rounds to just below 0 at the end of the swing.
  return {{standing.at.x * 0.85f, std::max(lift, 0.0f), forward}, {roll, standing.lean.y * 0.5f, 0}};
}

Motion Cycle(Gender gender, const Gait& gait) {
  // Capturing by value copies the gait itself, although it comes in as a reference. The motion
  // outlives the temporary that Walk and Run pass.
  return {gait.seconds, [=](float time) {
            const float phase = time / gait.seconds;
            // The first is 1 as the right heel lands, the second in the middle of the right foot's
            // contact, at phase 0.29 for the walk.
            const float rightAhead = Cos(360 * phase), onRight = Cos(360 * (phase - gait.contact / 2));
            // Twice the rate, as the hips rise and sink once for each foot. The walk's hips go
            // from 0 down to -0.016, while the run's are lowest, at -0.04, over the standing foot.
            const float rise = gait.bounce * Cos(720 * (phase - gait.contact / 2));
            const float sway = gender == Gender::Female ? 4 : 2.5f;
            const Pose rest = Standing(gender);
            const Pose leading = rest.LeftArm(gait.forward).RightArm(gait.back);
            // The left arm is forward while the right foot is ahead. The arms lag by 15 degrees, a
            // twenty-fourth of the cycle. The left foot runs half a cycle after the right, and
            // Wrap keeps its phase in the range Stride expects.
            return Mix(leading.Mirrored(), leading, 0.5f + 0.5f * Cos(360 * phase - 15))
                .Hips({0.01f * onRight, rise - gait.crouch, 0}, {gait.lean, -7 * rightAhead, -sway * onRight})
                .Chest({0, 15 * rightAhead, 1.4f * sway * onRight})
                .Head({-0.7f * gait.lean + 1.2f * Sin(720 * phase), -7 * rightAhead, 0})
                .RightFoot(Stride(gait, rest.feet[RIGHT], Wrap(phase, 1)))
                .LeftFoot(Stride(gait, rest.feet[LEFT], Wrap(phase + 0.5f, 1)));
          }};
}

Motion Walk(Gender gender) {
  const Arm arm = Standing(gender).arms[RIGHT];
  // The contact is over half a cycle, so for 0.08 of it, twice, both feet are down. The feet match
  // a ground speed of 0.38 / (0.58 * 0.9), about 0.73 a second.
  return Cycle(gender, {.seconds = 0.9f,
                        .contact = 0.58f,
                        .stride = 0.38f,
                        .footLift = 0.028f,
                        .crouch = 0.008f,
                        .bounce = 0.008f,
                        .lean = 2,
                        .forward = arm.Moved({-0.01f, 0.035f, 0.11f}),
                        .back = arm.Moved({0.005f, 0.012f, -0.14f})});
}

Motion Run(Gender gender) {
  const Arm forward{{0.14f, 0.79f, 0.17f}, -AXIS_X, {0.5f, -1, -0.6f}, Vec3(0), FIST};
  const Arm back{{0.21f, 0.65f, -0.04f}, -AXIS_X, {0.4f, 0, -1}, Vec3(0), FIST};
  // The contact is under half a cycle, so for 0.16 of it, twice, neither foot is down. The
  // matching ground speed is 0.36 / (0.34 * 0.6), about 1.76 a second.
  return Cycle(gender, {.seconds = 0.6f,
                        .contact = 0.34f,
                        .stride = 0.36f,
                        .footLift = 0.15f,
                        .crouch = 0.02f,
                        .bounce = -0.02f,
                        .lean = 11,
                        .forward = forward,
                        .back = back});
}

}  // namespace

const MotionDesigns& Idles() {
  static const MotionDesigns designs = {
      {"idle", Idle},           {"look around", LookAround}, {"stretch", Stretch}, {"hum", Hum}, {"phone", CheckPhone},
      {"balloon", HoldBalloon}, {"sign", HoldSign},          {"walk", Walk},       {"run", Run},
  };
  return designs;
}

}  // namespace Standin::Art
