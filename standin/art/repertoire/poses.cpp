/*
 * Builds motions that go from standing into a pose and end there, without a way back to rest. Most
 * describe the final pose alone and leave the approach to StrikeFromRest, which derives a wind-up
 * from it and passes rest, wind-up and pose to Strike. Curtsy, Twirl, Hero and Cheer key their own
 * approach, because they step, spin or leap on the way. Arms and feet are given as seen from their
 * own side, with x pointing outward, so one value serves both sides and a negative x crosses the
 * middle. Poses lists the functions by name.
 */
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {
namespace {

/// Dips, turned away from where the pose will go, with the hands a third of the way there.
Motion StrikeFromRest(Gender gender, const Pose& pose) {
  const Pose rest = Standing(gender);
  // Subtracting part of the pose's own lean turns the body the other way first: a chest rolled by
  // -10 winds up at +6, bent 5 degrees forward. A change to a final pose therefore changes its
  // wind-up as well.
  Pose windUp = Crouching(rest, 0.03f).Chest(Lean(5, 0, 0) - pose.chest * 0.6f).Head(Lean(6, 0, 0) - pose.head * 0.3f);
  // Just the arms are taken from the blend. The dip and the counter-turn set above stay as they
  // are.
  windUp.arms = Mix(rest, pose, 0.3f).arms;
  return Strike(rest, windUp.Feeling(EYES_SHUT), pose);
}

Motion Peace(Gender gender) {
  // A negative weight stands on the left foot and a positive one on the right. In the poses here
  // that shift the weight, the foot placed by hand is the one left free, and it has to stay so for
  // the figure to look balanced.
  const Pose pose = WeightOn(Standing(gender), -1.2f).Head({0, -4, 12}).RightFoot(ON_TOE);
  return StrikeFromRest(gender, pose.RightArm(PEACE_SIGN.Moved({0.02f, 0, 0})).LeftArm(ON_HIP).Feeling(WINKING));
}

Motion Curtsy(Gender gender) {
  const Arm holdingHem{{0.29f, 0.64f, 0.05f}, {-0.3f, -1, 0}, {0.3f, 0, -1}, {0.9f, 0.1f, 0.1f}, {0.6f, 0.5f, 0.1f, 0}};
  const Pose rest = Standing(gender);
  const Pose tall = WeightOn(rest, 0.6f).Arms(SPREAD).Head({-5, 0, -4}).LeftFoot({{0.08f, 0.02f, -0.06f}, {25, 10, 0}});
  // The left foot's x of -0.07 puts it across the middle, behind the right one, and the hips sink
  // and move back to make room for the bent knees.
  const Pose low = rest.Hips({0.02f, -0.05f, -0.04f}, {9, -10, 0})
                       .Chest({4, 6, 5})
                       .Head({-5, 4, 10})
                       .Arms(holdingHem)
                       .LeftFoot({{-0.07f, 0, -0.19f}, {42, 14, 0}})
                       .Feeling(BLISSFUL);
  // Goes 0.03 deeper than the final pose with the head bowed, then comes up into it and holds it
  // from 1.5 to 1.95.
  return Once({{0, rest}, {0.45f, tall}, {1.05f, low.Raised(-0.03f).Head({10, 4, 4})}, {1.5f, low}, {1.95f, low}});
}

Motion Blossom(Gender gender) {
  // The hips and chest pitch 11 degrees forward and the head 12 back, so the face stays about
  // level over the hands.
  const Pose pose = Standing(gender).Hips({-0.015f, -0.012f, -0.03f}, {9, 0, 3}).Chest({2, 0, 3}).Head({-12, 0, 7});
  return StrikeFromRest(gender, pose.Feet({{0.075f, 0, 0}, {0, -14, 0}}).Arms(UNDER_CHIN).Feeling(JOYFUL));
}

Motion Twirl(Gender gender) {
  const Pose rest = Standing(gender);
  // Twists the chest against the coming turn, with the arms drawn in.
  const Pose coil = Crouching(rest, 0.04f).Chest({4, -28, 0}).Arms(GATHERED.With(CUPPED));
  // Both feet are close together and pitched 25 degrees, so that the figure spins on its toes.
  const Pose spin = rest.Feet({TOGETHER.at, {25, 0, 0}}).Raised(0.06f).Arms(SPREAD).Feeling(BLISSFUL);
  // One full turn and 12 degrees more. The heading keeps counting up over the keys, 70, 310, 372;
  // with 12 in place of 372 the blend from 310 would unwind backwards.
  const Pose pose = rest.At(Vec3(0), 372)
                        .Hips({-0.04f, 0, 0}, {3, 0, 3})
                        .Chest({-5, -4, -13})
                        .Head({0, -8, -5})
                        .LeftArm(SPREAD)
                        .RightArm(ALOFT.With(OPEN))
                        .RightFoot(KICKED_UP)
                        .Feeling(HAPPY);
  // The landing key already has the final heading, so the spin is over before the body rises into
  // the pose.
  return Once({{0, rest},
               {0.32f, coil},
               {0.58f, spin.At(Vec3(0), 70)},
               {0.9f, spin.At(Vec3(0), 310)},
               {1.1f, Crouching(rest, 0.03f).At(Vec3(0), 372).Arms(SPREAD)},
               {1.45f, pose},
               {1.95f, pose}});
}

/// Palms together beside the cheek.
Motion Dream(Gender gender) {
  const Arm near{{0.125f, 0.855f, 0.16f}, {-0.75f, 0.65f, 0}, {0.2f, -1, 0}, {0.65f, 0.75f, 0.05f}, FLAT};
  // The right hand's negative x takes it over to the left cheek: it lies 0.09 to the left of the
  // middle and the other hand 0.125, with the palms turned to each other.
  const Arm far{{-0.09f, 0.875f, 0.155f}, {-0.75f, -0.65f, 0}, {0, -1, 0.5f}, {-0.65f, 0.75f, 0.05f}, FLAT};
  const Pose pose = WeightOn(Standing(gender), 1).Chest({2, 0, -3}).Head({-2, 0, -11}).LeftFoot(ON_HEEL);
  return StrikeFromRest(gender, pose.LeftArm(near).RightArm(far).Feeling(HAPPY));
}

Motion Peek(Gender gender) {
  // The pitches of hips, chest and head, 12, 3 and -15, add up to 0, so the figure bends forward
  // while the face still looks straight ahead.
  const Pose pose = Standing(gender).Hips({-0.035f, 0, -0.04f}, {12, 16, 7}).Chest({3, -4, 10}).Head({-15, -12, 4});
  return StrikeFromRest(gender, pose.Arms(BEHIND_BACK).RightFoot(ON_HEEL).Feeling(CONTENT));
}

Motion CatPaws(Gender gender) {
  const Arm paw{{0.2f, 0.92f, 0.17f}, {0, -0.8f, 0.6f}, ELBOW_DOWN, {0, 0.45f, 0.9f}, {0.8f, 0.8f, 0.8f, 0.8f}};
  const Pose pose = WeightOn(Standing(gender), 1.2f).Chest({2, 0, -2}).Head({0, 0, -9}).LeftFoot(KICKED_UP);
  // The left paw is 0.1 lower and 0.07 further in than the right, so the two do not look like
  // copies.
  return StrikeFromRest(gender, pose.RightArm(paw).LeftArm(paw.Moved({-0.07f, -0.1f, 0.01f})).Feeling(WINKING));
}

Motion Welcome(Gender gender) {
  const Pose pose = WeightOn(Standing(gender), -1).Chest({0, 0, -11}).Head({-2, 0, -4}).RightFoot(ON_HEEL);
  // The wave is added after the pose is struck and runs in the motion's own time, from 0.75 to
  // 1.25. It has to stay within the time the arm is up.
  return StrikeFromRest(gender, pose.RightArm(RAISED.Moved({0, 0.04f, 0})).Feeling(HAPPY))
      .With([](Pose& waving, float time) {
        waving.arms[RIGHT].fingers.x += 0.5f * Swing(time, 0.32f) * During(0.75f, 1.25f, time);
      });
}

Motion ArmsFolded(Gender gender) {
  const Pose pose = Standing(gender).Hips({-0.02f, 0, 0.01f}, {0, 16, 3}).Chest({-6, 4, -4}).Head({-2, -17, -5});
  // Both arms start from the same fold. The right one ends 0.05 higher and 0.025 further forward
  // than the left, which keeps the forearms from running through each other.
  return StrikeFromRest(gender, pose.RightFoot(APART)
                                    .RightArm(ACROSS_WAIST.Moved({-0.02f, 0.065f, 0.025f}))
                                    .LeftArm(ACROSS_WAIST.Moved({-0.02f, 0.015f, 0}))
                                    .Feeling(SMUG));
}

Motion ThumbsUp(Gender gender) {
  const Arm thumb{{0.285f, 0.85f, 0.15f}, {-0.9f, 0, 0.2f}, ELBOW_DOWN, {0.2f, 0.1f, 0.9f}, THUMB_OUT};
  const Pose pose = WeightOn(Standing(gender), -1).Chest({-3, -6, -8}).Head({0, 6, 9}).RightFoot(ON_HEEL);
  // Names the parts of the expression one by one; those left out keep their defaults.
  return StrikeFromRest(gender, pose.RightArm(thumb).LeftArm(ON_HIP).Feeling({.wink = 1, .grin = 1}));
}

Motion Hero(Gender gender) {
  const Pose rest = Standing(gender);
  const Pose pose = rest.Hips({0, 0, 0.015f}, {0, -8, 0})
                        .Chest({-9, 0, 0})
                        .Head({-1, 14, -3})
                        .Feet(APART)
                        .Arms(ON_HIP.With(FIST))
                        .Feeling(BOLD);
  // Swings the arms back in a crouch, rises by 0.08, lands 0.05 too low with the chest bent
  // forward, and straightens into the pose, held from 1.1 to 1.8.
  return Once({{0, rest},
               {0.32f, Crouching(rest).Arms(SWUNG_BACK)},
               {0.56f, rest.Raised(0.08f).Arms(SPREAD)},
               {0.8f, pose.Raised(-0.05f).Chest({6, 0, 0})},
               {1.1f, pose},
               {1.8f, pose}});
}

Motion Disco(Gender gender) {
  // Hips and chest roll in opposite directions, 8 and -17 degrees, which bends the trunk into a
  // curve below the raised arm.
  const Pose pose = Standing(gender).Hips({-0.045f, -0.01f, 0}, {0, 0, 8}).Chest({-3, 0, -17}).Head({-7, 12, -3});
  return StrikeFromRest(gender, pose.RightFoot({{0.19f, 0, 0}, {22, 30, 0}})
                                    .LeftArm(ON_HIP)
                                    .RightArm(ALOFT.Moved({0.04f, -0.02f, 0}).With(POINTING))
                                    .Feeling(HAPPY));
}

Motion Cheer(Gender gender) {
  const Pose rest = Standing(gender);
  // The feet leave the ground by 0.03 with the toes pointing down, so the leap shows in the legs
  // as well as in the raised body.
  const Pose leap = rest.Feet({{0.09f, 0.03f, -0.05f}, {40, 10, 0}}).Raised(0.15f).Chest({-8, 0, 0}).Arms(ALOFT);
  const Pose pose = rest.Feet(APART)
                        .Hips({0.01f, 0, 0})
                        .Chest({-5, 0, 9})
                        .Head({-5, 0, 4})
                        .LeftArm(ALOFT)
                        .RightArm(GATHERED.Moved({0.09f, 0, -0.02f}))
                        .Feeling(JOYFUL);
  // The landing is a crouch of the final pose, not of the standing one, so the feet come down
  // already apart and need not slide.
  return Once({{0, rest},
               {0.36f, Crouching(rest, 0.08f).Arms(SWUNG_BACK)},
               {0.66f, leap.Feeling(JOYFUL)},
               {0.95f, Crouching(pose, 0.06f).Arms(GATHERED)},
               {1.3f, pose},
               {1.9f, pose}});
}

Motion Salute(Gender gender) {
  const Arm salute{{0.235f, 1.04f, 0.16f}, {-0.2f, -0.5f, 1}, {1, -0.4f, 0}, {-0.55f, 0.75f, 0.25f}, FLAT};
  const Pose pose = Standing(gender).Hips({0, 0, 0.01f}).Chest({-6, 0, -5}).Head({3, 0, 6});
  // Takes just the place from TOGETHER and gives the feet a turn of their own, heels close and
  // toes out.
  return StrikeFromRest(gender,
                        pose.Feet({TOGETHER.at, {0, 20, 0}}).RightArm(salute).LeftArm(BEHIND_BACK).Feeling(BOLD));
}

Motion Ponder(Gender gender) {
  const Arm chin{
      {0.06f, 0.87f, 0.17f}, {-0.8f, 0, -0.7f}, {0.2f, -1, 0.3f}, {-0.35f, 0.9f, 0.1f}, {-0.6f, 0.3f, 0.8f, 0.8f}};
  const Pose pose = WeightOn(Standing(gender), 1).Head({-5, -10, 8}).LeftFoot({{0.12f, 0, 0.06f}, {0, 30, 0}});
  // The left forearm across the waist lies under the raised right arm, as if to carry its elbow.
  return StrikeFromRest(gender, pose.RightArm(chin).LeftArm(ACROSS_WAIST).Feeling({.leftCorner = 1, .raisedBrows = 1}));
}

Motion DoublePeace(Gender gender) {
  const Pose pose = Standing(gender).Hips({0.02f, -0.01f, -0.01f}, {4, 0, -4}).Chest({0, 0, -5}).Head({-4, 0, -4});
  return StrikeFromRest(gender, pose.Feet(APART).Arms(PEACE_SIGN.Moved({0.05f, 0, -0.02f})).Feeling(JOYFUL));
}

Motion Present(Gender gender) {
  const Pose pose = WeightOn(Standing(gender), 1).Chest({3, -6, 3}).Head({-3, 6, -9}).LeftFoot(ON_HEEL);
  return StrikeFromRest(gender, pose.LeftArm(OFFERING).RightArm(ON_HIP).Feeling(HAPPY));
}

}  // namespace

const MotionDesigns& Poses() {
  static const MotionDesigns designs = {
      {"peace", Peace},
      {"curtsy", Curtsy},
      {"blossom", Blossom},
      {"twirl", Twirl},
      {"dream", Dream},
      {"peek", Peek},
      {"cat paws", CatPaws},
      {"welcome", Welcome},
      {"arms folded", ArmsFolded},
      {"thumbs up", ThumbsUp},
      {"hero", Hero},
      {"disco", Disco},
      {"cheer", Cheer},
      {"salute", Salute},
      {"ponder", Ponder},
      {"double peace", DoublePeace},
      {"present", Present},
  };
  return designs;
}

}  // namespace Standin::Art
