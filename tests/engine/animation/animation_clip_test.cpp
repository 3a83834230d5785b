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

/// Tracks with the same times are sampled four at a time: each gives what it would alone, whether its turn between two
/// keys is small or large, and however many tracks share its times.
TEST(AnimationClip, SamplesTracksSideBySideAsEachAlone) {
  constexpr int TRACKS = 7;
  const std::vector<float> times{0, 0.5f, 1};
  std::vector<Track> tracks;
  std::vector<std::vector<Quat>> keys(TRACKS);
  for (int i = 0; i < TRACKS; ++i) {
    Track& track = tracks.emplace_back(
        Track{.path = "bone" + std::to_string(i), .property = TrackProperty::Rotation, .times = times});
    const float turn = i % 3 == 1 ? 100 : 6;  // Degrees from one key to the next.
    for (int key = 0; key < 3; ++key) {
      const Quat value = FromEuler(turn * static_cast<float>(key), 10.0f * static_cast<float>(i), 0);
      keys[i].push_back(value);
      track.values.insert(track.values.end(), {value.x, value.y, value.z, value.w});
    }
  }
  const Vec3 positions[] = {{0, 0, 0}, {1, 2, 3}, {3, 2, 1}};
  tracks.push_back({.path = "bone0", .property = TrackProperty::Position, .times = times});
  for (const Vec3& position : positions)
    tracks.back().values.insert(tracks.back().values.end(), {position.x, position.y, position.z});
  const AnimationClip clip("clip", tracks);
  std::vector<Vec4> values(clip.Targets().size());

  for (const float seconds : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
    clip.Sample(seconds, values);
    const int key = seconds < 0.5f ? 0 : 1;
    const float share = std::min((seconds - times[key]) / 0.5f, 1.0f);
    for (size_t i = 0; i < values.size(); ++i) {
      const AnimationClip::Target& target = clip.Targets()[i];
      const int track = target.path.back() - '0';
      if (target.property == TrackProperty::Position) {
        EXPECT_TRUE(NearlyEqual(Vec3(values[i]), glm::mix(positions[key], positions[key + 1], share))) << seconds;
        continue;
      }
      const Quat expected = glm::slerp(keys[track][key], keys[track][key + 1], share);
      const Quat sampled(values[i].w, values[i].x, values[i].y, values[i].z);
      EXPECT_GT(std::abs(glm::dot(sampled, expected)), 1 - 1e-5f) << "track " << track << " at " << seconds;
      EXPECT_NEAR(glm::length(sampled), 1, 1e-5f);
    }
  }
}

TEST(AnimationClip, RefusesKeysThatDoNotFit) {
  EXPECT_THROW(AnimationClip("clip", {Track{}}), std::invalid_argument);
  EXPECT_THROW(AnimationClip("clip", {Track{.times = {0, 1}, .values = {1, 2, 3}}}), std::invalid_argument);
}

}  // namespace
}  // namespace Velmor
