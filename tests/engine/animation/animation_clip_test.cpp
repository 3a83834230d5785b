#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

namespace Velmor {
namespace {

Vec4 SampleOne(const Track& track, float seconds) {
  Vec4 value;
  AnimationClip("clip", {track}).Sample(seconds, {&value, 1});
  return value;
}

TEST(AnimationClip, InterpolatesAsItsTracksSay) {
  const auto shape = [](Interpolation interpolation, std::vector<float> values) {
    return Track{"", TrackProperty::Shape, "smile", interpolation, {1, 1.5f, 5.5f}, std::move(values)};
  };
  const Track linear = shape(Interpolation::Linear, {10, 20, 100});
  const Track step = shape(Interpolation::Step, {10, 20, 100});
  // The keys and slopes of t * t * t, which a cubic follows exactly.
  const Track cubic = shape(Interpolation::Cubic, {3, 1, 3, 6.75f, 3.375f, 6.75f, 90.75f, 166.375f, 90.75f});

  const struct {
    const Track& track;
    float seconds, expected;
  } cases[] = {{linear, 0, 10},   {linear, 1.25f, 15}, {linear, 1.5f, 20},  {linear, 2.5f, 40}, {linear, 9, 100},
               {step, 1.49f, 10}, {step, 1.5f, 20},    {step, 5.4f, 20},    {step, 5.5f, 100},  {cubic, 0, 1},
               {cubic, 2, 8},     {cubic, 4, 64},      {cubic, 6, 166.375f}};
  for (const auto& [track, seconds, expected] : cases) {
    EXPECT_NEAR(SampleOne(track, seconds).x, expected, 1e-3f) << "at " << seconds;
  }
}

TEST(AnimationClip, TurnsAtASteadyRateTheShortWayRound) {
  const Quat end = -FromEuler(0, 160, 0);
  const Track track{
      .property = TrackProperty::Rotation, .times = {0, 1}, .values = {0, 0, 0, 1, end.x, end.y, end.z, end.w}};
  const Vec4 value = SampleOne(track, 0.25f);
  EXPECT_NEAR(ToEuler(Quat(value.w, value.x, value.y, value.z)).y, 40, 0.01f);
}

TEST(AnimationClip, RefusesKeysThatDoNotFit) {
  EXPECT_THROW(AnimationClip("clip", {Track{}}), std::invalid_argument);
  EXPECT_THROW(AnimationClip("clip", {Track{.times = {0, 1}, .values = {1, 2, 3}}}), std::invalid_argument);
}

}  // namespace
}  // namespace Velmor
