// Checks every frame of every motion for what an eye would catch only by luck.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/animation/animation_clip.h"
#include "standin/art/motion/clips.h"
#include "standin/art/motion/solver.h"
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {
namespace {

constexpr float FRAME = 1 / 30.0f;

struct Take {
  std::string name;
  Motion motion;
};

// Makes every design once for each gender and puts the gender in the name, so that a failure tells
// which of the two it is. The groups come as pointers, so the tables themselves are not copied
// into the list.
std::vector<Take> Takes(std::initializer_list<const MotionDesigns*> groups) {
  std::vector<Take> takes;
  for (const MotionDesigns* designs : groups) {
    for (const auto& [name, make] : *designs) {
      takes.push_back({"male " + std::string(name), make(Gender::Male)});
      takes.push_back({"female " + std::string(name), make(Gender::Female)});
    }
  }
  return takes;
}

std::vector<Take> AllTakes() { return Takes({&Idles(), &Poses(), &Gestures(), &SofaMotions(), &ProfileMotions()}); }

/// How far the bone that turns most has turned, in degrees, and its name.
std::pair<float, std::string_view> Difference(const Placements& a, const Placements& b) {
  // Pairs compare by their first member, so the maximum is the largest angle and carries its
  // bone's name along. With no bones the result is 0 and an empty name.
  std::pair<float, std::string_view> most;
  for (const auto& [name, bone] : a) {
    // A quaternion and its negative are the same turn, hence the absolute value. Rounding can push
    // the product just above 1, where acos gives NaN, hence the limit. A closeness of 0.866 is the
    // cosine of 30 degrees and gives a difference of 60. Every bone in `a` must also be in `b`, or
    // at() throws.
    const float closeness = std::min(std::abs(glm::dot(bone.turn, b.at(name).turn)), 1.0f);
    most = std::max(most, {glm::degrees(2 * std::acos(closeness)), name});
  }
  return most;
}

Placements First(const Motion& motion) { return Solve(motion.at(0)); }
Placements Last(const Motion& motion) { return Solve(motion.at(motion.seconds)); }

// Hips and chest are moved and turned, so the limbs have to make up for it to reach their targets.
TEST(Solver, PutsHandsAndFeetWhereThePoseSays) {
  const Vec3 wrist{0.2f, 0.7f, 0.2f}, sole{0.15f, 0, 0.1f};
  const Pose leaning = Standing(Gender::Male).Hips({0.03f, 0, 0}, {10, 20, 5}).Chest({10, -30, 0});
  const Placements bones = Solve(leaning.LeftFoot({sole}).Resting(LEFT, {wrist}).At({1, 0, 0}));
  // Targets for the left side are given with x pointing outwards, and the figure stands at x = 1.
  // The wrist's 0.2 is therefore expected at 1 - 0.2 = 0.8, and the sole's 0.15 at 0.85.
  const auto onTheLeft = [](Vec3 point) { return Vec3(1 - point.x, point.y, point.z); };
  EXPECT_LT(glm::distance(bones.at("hand_L").position, onTheLeft(wrist)), 0.002f);
  EXPECT_LT(glm::distance(bones.at("foot_L").position, onTheLeft(sole + AXIS_Y * ANKLE.y)), 0.002f);
}

TEST(Motions, NoBoneJumpsFromOneFrameToTheNext) {
  for (const auto& [name, motion] : AllTakes()) {
    Placements before = First(motion);
    // Begins at the second frame, because `before` already holds the pose at time 0.
    for (float time = FRAME; time < motion.seconds; time += FRAME) {
      Placements now = Solve(motion.at(time));
      const auto [degrees, bone] = Difference(before, now);
      // 60 degrees in a thirtieth of a second is 1800 degrees a second.
      EXPECT_LT(degrees, 60) << name << ": " << bone << " at " << time;
      before = std::move(now);
    }
  }
}

TEST(Motions, FeetStayAboveTheGroundAndHandsOutOfTheHead) {
  for (const auto& [name, motion] : AllTakes()) {
    float lowestAnkle = 1, nearestKnuckle = 1;
    for (float time = 0; time < motion.seconds; time += FRAME) {
      const Placements bones = Solve(motion.at(time));
      const Placement& head = bones.at("head");
      // HEAD_CENTRE belongs to the resting skeleton. Taking away the resting position of the head
      // bone leaves an offset, which is turned with the head and added to where the bone is now.
      const Vec3 centre = head.position + head.turn * (HEAD_CENTRE - AvatarSkeleton()["head"].position);
      lowestAnkle = std::min({lowestAnkle, bones.at("foot_L").position.y, bones.at("foot_R").position.y});
      for (const char* knuckle : {"middle_L", "middle_R"}) {
        nearestKnuckle = std::min(nearestKnuckle, glm::distance(bones.at(knuckle).position, centre));
      }
    }
    // The lowest and nearest values of the whole motion are checked once, so a bad motion fails
    // with one message and not with one for each frame.
    EXPECT_GT(lowestAnkle, ANKLE.y - 0.003f) << name;
    EXPECT_GT(nearestKnuckle, HEAD_RADIUS + 0.01f) << name;
  }
}

TEST(Motions, AStandingFootDoesNotSlideAtTheSpeedOfItsGait) {
  for (const auto& [name, speed] : {std::pair("walk", 0.7f), {"run", 1.8f}}) {
    const Motion gait = MakeMotion(name, Gender::Male);
    // The gait is performed on the spot, so a planted foot travels backwards in the clip. Adding
    // the distance walked cancels that: at 0.7, the foot has to go back 0.07 in a tenth of a
    // second to stay where it is on the ground.
    const auto overGround = [&](float time) { return Solve(gait.at(time)).at("foot_R").position.z + speed * time; };
    // From just after the heel has come down until the foot rolls onto its toes.
    const float from = 0.06f * gait.seconds, to = 0.2f * gait.seconds;
    EXPECT_NEAR(overGround(from), overGround(to), 0.015f) << name;
  }
}

TEST(Motions, AllButPosesEndWhereTheNextBegins) {
  for (const auto& [name, motion] : Takes({&Idles(), &Gestures(), &SofaMotions()})) {
    EXPECT_LT(Difference(First(motion), Last(motion)).first, 1) << name;
  }
  for (Gender gender : {Gender::Male, Gender::Female}) {
    // Each name is joined to the one before it, so eight names give seven joins. A name that
    // stands twice in a row checks that the motion can follow itself.
    const char* visit[] = {"lie", "lie", "greet", "get up", "show off", "show off", "lie down", "lie"};
    for (size_t i = 1; i < std::size(visit); ++i) {
      // Only the turns of the bones are compared here, as Difference does not look at positions.
      EXPECT_LT(Difference(Last(MakeMotion(visit[i - 1], gender)), First(MakeMotion(visit[i], gender))).first, 1)
          << visit[i - 1] << " to " << visit[i];
    }
  }
}

TEST(Motions, PosesAreHeldForThePictureAndDifferFromEachOther) {
  std::map<std::string_view, Placements> endings;
  for (const auto& [name, make] : Poses()) {
    const Motion motion = make(Gender::Female);
    // The last tenth of a pose has to be nearly still.
    EXPECT_LT(Difference(Solve(motion.at(0.9f * motion.seconds)), Last(motion)).first, 2) << name;
    // Each ending is compared with those stored before it, so every pair is compared once and no
    // pose with itself.
    for (const auto& [other, ending] : endings) {
      EXPECT_GT(Difference(ending, Last(motion)).first, 45) << name << " and " << other;
    }
    endings[name] = Last(motion);
  }
}

/// Every motion's clip, played forwards through each of its key times twice, as a looping animator plays it, gives at
/// each time what its tracks' keys say there: the key, or where a key was left out in a hold, the value held.
TEST(Motions, TheirClipsGiveTheirKeys) {
  for (const Take& take : AllTakes()) {
    const ClipData data = BodyClip(take.name, take.motion);
    const Velmor::AnimationClip clip(data.name, data.tracks);
    // The set merges the key times of all tracks in ascending order, so each track is also sampled
    // at times where only others have a key.
    std::set<float> times;
    for (const Track& track : data.tracks) times.insert(track.times.begin(), track.times.end());
    std::vector<Vec4> values(clip.Targets().size());
    // The cursors are kept from one round to the next. The second round thus starts at the
    // earliest time with cursors left at the end, as happens when a clip loops.
    std::vector<uint32_t> cursors(values.size());
    for (int round = 0; round < 2; ++round) {
      for (const float time : times) {
        clip.Sample(time, values, cursors);
        for (size_t i = 0; i < values.size(); ++i) {
          const Velmor::AnimationClip::Target& target = clip.Targets()[i];
          const Track& track = *std::ranges::find_if(data.tracks, [&](const Track& track) {
            return track.path == target.path && track.property == target.property;
          });
          // Finds the last key at or before `time`. With keys at 0, 0.1 and 0.5 and a time of 0.3,
          // upper_bound gives index 2, so key 1 is expected, the value held since 0.1. Every track
          // needs a key no later than the earliest time, or the index would fall below zero.
          const size_t key = std::ranges::upper_bound(track.times, time) - track.times.begin() - 1;
          Vec4 expected(0);
          // Copies as many numbers as the track has for each key. The remaining components stay 0
          // and are compared as well.
          std::copy_n(&track.values[key * track.Width()], track.Width(), &expected.x);
          // Rotations may come back with their sign reversed and still be the same turn, so they
          // are compared by the size of their dot product. Other values must match within a small
          // distance.
          const bool same = target.property == TrackProperty::Rotation
                                ? std::abs(glm::dot(values[i], expected)) > 1 - 1e-6f
                                : glm::distance(values[i], expected) < 1e-5f;
          ASSERT_TRUE(same) << take.name << ": " << target.path << " at " << time;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Standin::Art
