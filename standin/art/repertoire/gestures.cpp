/*
 * Builds short motions as timed key poses that start from the gender's standing pose and come back
 * to it. The poses are constants, and their builder calls give changed copies, so one look can be
 * varied from key to key. The same pose at two successive times holds it. Attend differs: it
 * fetches the idle motion by name through MakeMotion and blends Wave over it. Gestures hands out
 * the functions by name, and a motion is built when its function is called with a gender.
 */
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {
namespace {

Motion Wave(Gender gender) {
  const Pose rest = Standing(gender);
  const Pose up = WeightOn(rest, -0.8f).Chest({-2, 0, -9}).Head({-2, 0, -4}).RightArm(RAISED).Feeling(HAPPY);
  return Once({{0, rest}, {0.2f, Crouching(rest, 0.012f)}, {0.6f, up}, {1.9f, up.Feeling(JOYFUL)}, {2.5f, rest}})
      .With([](Pose& pose, float time) {
        // Spans the two keys with the arm up, so the swing is tied to the raised arm. If those
        // keys move, this window must move too.
        const float waving = During(0.6f, 1.9f, time);
        pose.arms[RIGHT].wrist += Vec3(0.04f, -0.015f, 0) * Swing(time, 0.42f) * waving;
        // The fingers follow the wrist 0.05 seconds late, so the hand trails instead of moving as
        // one stiff piece.
        pose.arms[RIGHT].fingers.x += 0.5f * Swing(time - 0.05f, 0.42f) * waving;
      });
}

/// Waits to be of use, and waves now and then.
Motion Attend(Gender gender) {
  const Motion waiting = MakeMotion("idle", gender), waving = Wave(gender);
  const float seconds = waiting.seconds + waving.seconds;
  return {seconds, [=](float time) {
            // Stretches one idle cycle over the whole length so that the ends still meet: with 5.2
            // seconds of idle and 2.5 of wave, second 7.7 reads idle at 5.2.
            const Pose pose = waiting.at(time * waiting.seconds / seconds);
            // In that example the wave runs from 3.08 to 5.58. The clamp keeps its time within its
            // own length, and the blend window is 0.15 seconds narrower at either end.
            const float start = 0.4f * seconds, end = start + waving.seconds;
            return Mix(pose, waving.at(Clamp(time - start, 0.0f, waving.seconds)),
                       During(start + 0.15f, end - 0.15f, time));
          }};
}

Motion AdmireClothes(Gender gender) {
  const Pose rest = Standing(gender);
  const Pose right = rest.Hips({0.015f, 0, 0}, {0, 16, -2})
                         .Chest({5, 18, 3})
                         .Head({20, 16, 0})
                         .Arms(SPREAD.Moved({-0.04f, -0.04f, 0.03f}))
                         .Feeling(CURIOUS);
  const Pose proud = rest.Chest({-7, 0, 0}).Head({-3, 0, 7}).Arms(ON_HIP).Feeling(JOYFUL);
  return Once({{0, rest},
               {0.55f, right},
               {0.8f, right},
               {1.4f, right.Mirrored()},
               {1.65f, right.Mirrored()},
               {2, Crouching(proud, 0.025f)},
               {2.3f, proud},
               {2.8f, proud},
               {3.3f, rest}});
}

Motion AdmireHair(Gender gender) {
  const Arm patting{{0.265f, 0.985f, 0.115f}, -AXIS_X, {1, -0.6f, 0.4f}, {-0.05f, 1, 0}, FLAT};
  const Pose rest = Standing(gender);
  const Pose touch = WeightOn(rest, -0.8f).Head({2, -16, 7}).RightArm(patting).Feeling(BLISSFUL);
  // The hand a little out and down from the hair. Alternating it with the touch gives two pats.
  const Pose lifted = touch.RightArm(patting.Moved({0.035f, -0.02f, 0}));
  const Pose toss = WeightOn(rest, 0.7f).Head({-9, 15, -9}).RightArm(OFFERING).Feeling(WINKING);
  return Once({{0, rest},
               {0.55f, lifted},
               {0.75f, touch},
               {0.95f, lifted},
               {1.2f, touch},
               {1.6f, toss},
               {2.1f, toss},
               {2.7f, rest}});
}

Motion AdmireShoes(Gender gender) {
  const Pose rest = Standing(gender);
  const Pose look = rest.Hips({-0.045f, -0.015f, -0.025f}, {8, 6, 3})
                        .Chest({9, 6, 0})
                        .Head({16, 10, 4})
                        .Arms(SPREAD.Moved({-0.06f, -0.06f, -0.06f}))
                        .Feeling(CURIOUS);
  // Swivels the raised foot about the look: the same place and pitch, with a new turn for each
  // key.
  const auto heel = [&](float turn) { return look.RightFoot({{0.12f, 0, 0.15f}, {-28, turn, 0}}); };
  const Pose pleased = heel(25).Chest({-3, 0, -4}).Head({-6, 0, 8}).Feeling(JOYFUL);
  return Once({{0, rest},
               {0.3f, WeightOn(rest, -1)},
               {0.7f, heel(10)},
               {1.05f, heel(45)},
               {1.4f, heel(-8)},
               {1.85f, pleased},
               {2.3f, pleased},
               {2.85f, rest}});
}

}  // namespace

const MotionDesigns& Gestures() {
  static const MotionDesigns designs = {{"wave", Wave},
                                        {"attend", Attend},
                                        {"admire clothes", AdmireClothes},
                                        {"admire hair", AdmireHair},
                                        {"admire shoes", AdmireShoes}};
  return designs;
}

}  // namespace Standin::Art
