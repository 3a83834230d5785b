#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <algorithm>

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

/// What a track of positions gives at `seconds`: its keys joined by straight lines, its first key before it and its
/// last after it.
Vec3 Between(const Track& track, float seconds) {
  const auto key = [&](size_t i) {
    return Vec3(track.values[3 * i], track.values[3 * i + 1], track.values[3 * i + 2]);
  };
  const size_t last = track.times.size() - 1;
  if (seconds <= track.times.front()) return key(0);
  if (seconds >= track.times.back()) return key(last);
  const size_t next = std::ranges::upper_bound(track.times, seconds) - track.times.begin();
  const float share = (seconds - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
  return glm::mix(key(next - 1), key(next), share);
}

/// Tracks of their own key times, many or one, regular or not, some sharing them and some not, are sampled side by side
/// with a cursor each, kept from call to call: wherever time goes, forwards by frames, back, or on by many keys, each
/// track gives what its own keys say.
TEST(AnimationClip, EachTrackFollowsItsOwnTimesWhereverTimeGoes) {
  std::vector<Track> tracks;
  for (int i = 0; i < 15; ++i) {
    Track& track = tracks.emplace_back(Track{.path = "bone" + std::to_string(i), .property = TrackProperty::Position});
    // Five share their times, which puts four of them in step, and the last four share others; the rest each have
    // their own, shifted or sparse, and two of them a single key or one that they hold.
    const int keys = i < 5 ? 31 : i == 5 ? 1 : i == 6 ? 3 : i > 10 ? 9 : 4 + i;
    for (int key = 0; key < keys; ++key) {
      const float even = 2.0f * static_cast<float>(key) / static_cast<float>(std::max(keys - 1, 1));
      const bool shifts = i >= 5 && i <= 10 && key > 0 && key < keys - 1;
      const float shift = shifts ? 1e-3f * static_cast<float>(i) * static_cast<float>(key % 3) : 0;
      track.times.push_back((i == 10 ? 0.3f : 0) + even * (i == 10 ? 0.5f : 1) + shift);
      const Vec3 value = i == 6 ? Vec3(7, 8, 9) : Vec3(std::sin(3.0f * even + i), static_cast<float>(key), i);
      track.values.insert(track.values.end(), {value.x, value.y, value.z});
    }
  }
  const AnimationClip clip("clip", tracks);
  std::vector<Vec4> values(clip.Targets().size());
  std::vector<uint32_t> cursors(clip.Targets().size());

  std::vector<float> times;
  for (int frame = 0; frame <= 130; ++frame) times.push_back(static_cast<float>(frame) / 60);
  times.insert(times.end(), {0.5f, 0.49f, 1.9f, 0.0f, 2.5f, -1.0f, 1.234f, 1.25f, 0.001f});
  for (const float seconds : times) {
    clip.Sample(seconds, values, cursors);
    for (size_t i = 0; i < values.size(); ++i) {
      const int track = std::stoi(clip.Targets()[i].path.substr(4));
      EXPECT_TRUE(NearlyEqual(Vec3(values[i]), Between(tracks[track], seconds)))
          << "track " << track << " at " << seconds << ": " << values[i].x << ", " << values[i].y;
    }
  }
}

/// A track that holds one value is a constant whatever its times: here two of them from before the clip's start, one
/// of a single key and one of three alike, which share their first time.
TEST(AnimationClip, ATrackThatHoldsIsAConstantWhateverItsTimes) {
  const std::vector<Track> tracks{{.path = "a", .times = {-2}, .values = {1, 2, 3}},
                                  {.path = "b", .times = {-2, 0, 1}, .values = {4, 5, 6, 4, 5, 6, 4, 5, 6}}};
  const AnimationClip clip("clip", tracks);
  EXPECT_EQ(clip.ConstantTargets().size(), 2u);
  std::vector<Vec4> values(clip.Targets().size());
  std::vector<uint32_t> cursors(clip.Targets().size());
  for (const float seconds : {-3.0f, 0.0f, 0.5f, 2.0f}) {
    clip.Sample(seconds, values, cursors);
    for (size_t i = 0; i < values.size(); ++i) {
      const Vec3 expected = clip.Targets()[i].path == "a" ? Vec3(1, 2, 3) : Vec3(4, 5, 6);
      EXPECT_EQ(Vec3(values[i]), expected) << clip.Targets()[i].path << " at " << seconds;
    }
  }
}

TEST(AnimationClip, RefusesKeysThatDoNotFit) {
  EXPECT_THROW(AnimationClip("clip", {Track{}}), std::invalid_argument);
  EXPECT_THROW(AnimationClip("clip", {Track{.times = {0, 1}, .values = {1, 2, 3}}}), std::invalid_argument);
}

}  // namespace
}  // namespace Velmor
