// The plaza's day phases on the wall clock, and the settings that show them.
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "scenes/plaza/look/gradient_backgournd_persp.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "tests/engine/core/world_fixture.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 2026-01-01 at midnight, in UTC, which is the local zone here.
constexpr int64_t NEW_YEAR_MS = 1'767'225'600'000;

/// Notes every time it is handed.
class TimeSpy final : public ObjectSettingMaterialByTime {
public:
  void SetMaterialProperty(float time, Ref<Light> /*light*/) override { times.push_back(time); }
  // In call order: `back()` is the value applied last, `front()` the first one since the list was
  // cleared.
  std::vector<float> times;
};

// Drives `GradientBackgourndPersp` by the wall clock alone. A test sets the clock, calls `Open`,
// which applies the phase of that hour, and then steps time on, since the clock moves with the
// steps. `look` and `shadow` record what the two settings are handed, and `heard` what the
// listeners are told.
class DayPhases : public Velmor::WorldFixture {
protected:
  static void SetClock(int hour, int minute = 0) {
    WallClock::Set(NEW_YEAR_MS + ((int64_t{hour} * 60 + minute) * 60'000));
  }

  /// The plaza's three components, as its layout makes them, on the clock's time.
  void Open(bool withSettings = true) {
    const Ref<Node> root = Node::Create("Plaza");
    // Inactive until all is wired: the component reads the clock when it becomes active, so its
    // lights, its settings and the listener must be there first. A listener added later would miss
    // the opening phase.
    root->SetActive(false);
    sun = root->AddChild("Sun")->AddComponent<Light>();
    if (withSettings) {
      root->AddComponent<StatePlazaSceneSettings>()->settingsByTimes = {look};
      root->AddComponent<StatePlazaShadowStrengthSettings>()->shadowStrengthSettingByTimes = shadow;
    }
    phases = root->AddComponent<GradientBackgourndPersp>();
    phases->directionalLight = sun->GetNode();
    phases->mainLight = sun;
    phases->OnChangeNightMode.Add([this](StatePlazaTimeType t) { heard.push_back(static_cast<int>(t)); });
    root->SetActive(true);
    Step();
  }

  /// Lets so many seconds pass, in steps of `step` seconds.
  void Pass(float seconds, float step = 0.1f) { Step(static_cast<int>(std::lround(seconds / step)), step); }
  /// Lets time pass until the clock shows this time of the day, or later.
  void PassTo(int hour, int minute, int second = 0, float step = 10) {
    // The target lies on New Year's Day, so a time already past returns at once. The last step is
    // cut to what is left: 4 s before the target, a step of 10 becomes one of 4.
    const int64_t until = NEW_YEAR_MS + (((int64_t{hour} * 60 + minute) * 60) + second) * 1000;
    while (WallClock::NowMs() < until) Step(1, std::min(step, static_cast<float>(until - WallClock::NowMs()) / 1000));
  }

  Vec3 SunAngle() const { return sun->GetNode().Euler(); }

  std::shared_ptr<TimeSpy> look = std::make_shared<TimeSpy>();
  std::shared_ptr<TimeSpy> shadow = std::make_shared<TimeSpy>();
  Ref<Light> sun;
  Ref<GradientBackgourndPersp> phases;
  // The phases as numbers: 1 is Morning, 2 Sunset and 3 Evening.
  std::vector<int> heard;
};

// Compares rotations, not angles, since one rotation can be read back as different Euler angles,
// -33.082 as 326.918 for instance. A quaternion and its negative are the same turn, hence the
// absolute value. The dot product is the cosine of half the angle between them, so the limit lets
// through about 0.16 degrees.
MATCHER_P(Turned, euler, "") { return std::abs(glm::dot(FromEuler(arg), FromEuler(euler))) > 1 - 1e-6f; }

TEST_F(DayPhases, EachHourHasItsPhaseSunAndShadow) {
  struct Case {
    int hour;
    StatePlazaTimeType phase;
    float sceneTime;
    Vec3 sun;
    float shadow;
  };
  const Vec3 day{120, -33.082f, 0}, evening{120, 20.952f, 0}, night{120, 52.954f, 0};
  constexpr auto MORNING = StatePlazaTimeType::Morning, SUNSET = StatePlazaTimeType::Sunset,
                 EVENING = StatePlazaTimeType::Evening;
  // The hours stand on both sides of each change: 5 and 6, 7 and 8, 16 and 17, 19 and 20. Phase
  // and sun don't change together in the morning: at 6 and 7 the phase is Morning already, while
  // the sun and the shadow keep their night values until 8.
  for (const Case& c : std::initializer_list<Case>{{0, EVENING, 0.5f, night, 0.4f},
                                                   {3, EVENING, 0.5f, night, 0.6f},
                                                   {5, EVENING, 0.5f, night, 0.8f},
                                                   {6, MORNING, 0, night, 0.8f},
                                                   {7, MORNING, 0, night, 0.8f},
                                                   {8, MORNING, 0, day, 0},
                                                   {16, MORNING, 0, day, 0},
                                                   {17, SUNSET, 0.25f, evening, 0},
                                                   {19, SUNSET, 0.25f, evening, 0},
                                                   {20, EVENING, 0.5f, night, 0.2f},
                                                   {23, EVENING, 0.5f, night, 0.4f}}) {
    EXPECT_EQ(GradientBackgourndPersp::PhaseAt(c.hour), std::pair(c.phase, c.sceneTime)) << c.hour;
    EXPECT_EQ(GradientBackgourndPersp::SunAngleAt(c.hour), c.sun) << c.hour;
    EXPECT_FLOAT_EQ(GradientBackgourndPersp::ShadowAt(c.hour), c.shadow) << c.hour;
  }
}

TEST_F(DayPhases, TheHourTurnsToSunsetAndThenToNightAnimatedOverFourSeconds) {
  SetClock(16, 59);
  Open();
  EXPECT_THAT(heard, ElementsAre(1));
  // A single call: opening sets the look outright, with no animation.
  EXPECT_THAT(look->times, ElementsAre(0));
  EXPECT_THAT(shadow->times, ElementsAre(0));
  EXPECT_THAT(SunAngle(), Turned(Vec3(120, -33.082f, 0)));

  // Steps of 0.1 s, so that the stop at 16:59:58 can't overshoot into the change. The loop below
  // gives up at 17:00, so a change that never comes fails the test instead of hanging it.
  PassTo(16, 59, 58, 0.1f);
  EXPECT_THAT(heard, ElementsAre(1)) << "not before the second ahead of 17:00";
  while (heard.size() < 2 && WallClock::NowMs() < NEW_YEAR_MS + 17 * 3'600'000) Step();
  EXPECT_THAT(heard, ElementsAre(1, 2));
  look->times.clear();
  Pass(2);
  // Half of the way from 0 to 0.25. The value moves by 0.0625 a second, so the tolerance of 0.01
  // covers a step or so of 0.1 s.
  EXPECT_NEAR(look->times.back(), 0.125f, 0.01f) << "half way";
  Pass(3);
  EXPECT_EQ(look->times.back(), 0.25f) << "ending exactly";
  EXPECT_THAT(SunAngle(), Turned(Vec3(120, 20.952f, 0))) << "turned in 3 s";

  // The check 65 s on aims at 20:00, when night falls and the shadow steps.
  look->times.clear();
  shadow->times.clear();
  PassTo(19, 59, 50);
  EXPECT_THAT(heard, ElementsAre(1, 2));
  // Finer steps across the change, and ten seconds beyond the hour, which outlasts the animations,
  // so the last values are the settled ones.
  PassTo(20, 0, 10, 0.5f);
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
  EXPECT_EQ(look->times.back(), 0.5f);
  EXPECT_FLOAT_EQ(shadow->times.back(), 0.2f);
  EXPECT_FLOAT_EQ(phases->AlphaNum(), 0.2f);
  EXPECT_THAT(SunAngle(), Turned(Vec3(120, 52.954f, 0)));
}

TEST_F(DayPhases, NightTurnsToMorningThroughTheRestOfTheCycleAndTheShadowClosesItsCycle) {
  SetClock(5, 59);
  Open();
  EXPECT_THAT(heard, ElementsAre(3));
  EXPECT_FLOAT_EQ(phases->AlphaNum(), 0.8f);
  Pass(65);
  EXPECT_THAT(heard, ElementsAre(3, 1));
  // `PhaseAt(6)` gives 0, but the animation runs on to 1.0: going back from 0.5 to 0 would pass
  // through the sunset at 0.25.
  EXPECT_EQ(look->times.back(), 1.0f) << "0.5 to 1.0, which looks as 0 does";

  // At 8:00 the shadow animates from 0.8 to 1.0, and at 20:00 sets out from 0 again.
  PassTo(7, 59, 50);
  shadow->times.clear();
  PassTo(8, 0, 10, 0.5f);
  EXPECT_EQ(shadow->times.back(), 1.0f);
  EXPECT_GT(shadow->times.size(), 2u) << "animated";
  // Steps of a minute take the clock through some twelve hours in about 720 steps.
  PassTo(19, 59, 50, 60);
  shadow->times.clear();
  PassTo(20, 0, 10, 0.5f);
  // The cycle ended at 1.0 in the morning, so a start near 0 shows that the evening doesn't
  // animate down from there. The tolerance leaves room for a first value that has already moved a
  // little.
  EXPECT_NEAR(shadow->times.front(), 0, 0.05f);
  EXPECT_FLOAT_EQ(shadow->times.back(), 0.2f);
}

TEST_F(DayPhases, AfterALongDisableTheClockIsReadAgainWithoutAnAnimation) {
  SetClock(15, 0);
  Open();
  phases->SetEnabled(false);
  // The clock jumps from 15:00 to 18:10 while the component is off, past the change at 17:00.
  SetClock(18, 10);
  Pass(1);
  EXPECT_THAT(heard, ElementsAre(1)) << "its timers were cancelled";
  phases->SetEnabled(true);
  // Heard within the enabling itself, before any step.
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_EQ(look->times.back(), 0.25f);
  // No further call in the five seconds that follow, longer than the four an animated change
  // takes, means that the look was set in one go.
  const size_t settled = look->times.size();
  Pass(5);
  EXPECT_EQ(look->times.size(), settled) << "no animation";
  EXPECT_THAT(SunAngle(), Turned(Vec3(120, 20.952f, 0)));

  // A listener added now hears nothing until the next change.
  std::vector<int> late;
  phases->OnChangeNightMode.Add([&](StatePlazaTimeType t) { late.push_back(static_cast<int>(t)); });
  Pass(60);
  EXPECT_THAT(late, IsEmpty());
}

TEST_F(DayPhases, WithoutSettingsOnlyTheSunIsDriven) {
  SetClock(19, 59);
  Open(false);
  Pass(70);
  // Not even the opening phase is announced, though the sun still turns to its night angle at
  // 20:00.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(SunAngle(), Turned(Vec3(120, 52.954f, 0)));
}

class PlazaSceneSettings : public Velmor::WorldFixture {
protected:
  // Declared before `sun`, whose initializer uses it.
  Ref<Node> root = Node::Create("Plaza");
  Ref<Light> sun = root->AddChild("Sun")->AddComponent<Light>();
};

TEST_F(PlazaSceneSettings, AnAssetColoursTheSkyTheLampsTheAmbientLightAndTheSun) {
  StatePlazaSceneParams look;
  look.gradientMaterial = std::make_shared<Material>(UNLIT_SHADER);
  look.backGroundColors = {{"_SkyColor", Gradient::Between(Color::Black(), Color::White())}};
  look.ledMaterial = std::make_shared<Material>(UNLIT_SHADER);
  look.ledColor = Gradient::Between(Color{1, 0.5f, 0, 1}, Color{1, 0.5f, 0, 1});
  look.ledIntensity = Curve::Linear(0, 0, 1, 2);
  look.environmentColor = Gradient::Between(Color::Black(), Color{0, 0, 1, 1});
  look.directionalLightIntensity = Curve::Linear(0, 1, 1, 0);
  sun->color = Color{0, 1, 0, 1};

  look.timeCurve = Curve::Linear(0, 0.3f, 1, 0.3f);
  // With both keys the curve would turn 0.5 into 0.3; cut to one, it leaves the time as it is.
  look.timeCurve.keys.resize(1);
  look.SetMaterialProperty(0.5f, sun);
  EXPECT_EQ(look._time, 0.5f) << "a time curve of one key maps nothing";
  EXPECT_NEAR(look.gradientMaterial->GetColor("_SkyColor").r, 0.5f, 1e-4);
  // The lamp colour is the same at both ends, so only the intensity varies: 1 at time 0.5, which
  // leaves green at 0.5.
  EXPECT_NEAR(look.ledMaterial->GetColor("_EmissionColor").g, 0.5f, 1e-4);
  EXPECT_EQ(look.ledMaterial->GetColor("_EmissionColor").a, 1);
  EXPECT_NEAR(Lighting::Active().ambientColor.b, 0.5f, 1e-4);
  EXPECT_NEAR(sun->intensity, 0.5f, 1e-4);
  EXPECT_EQ(sun->color, (Color{0, 1, 0, 1})) << "its colour is not driven";

  // Two keys are enough to map: 0.1 becomes 1, and the sun's colour is read there.
  look.timeCurve = Curve::Linear(0, 1, 1, 1);
  look.setSunColor = true;
  look.directionalLightIntensity = {};
  look.SetMaterialProperty(0.1f, sun);
  EXPECT_EQ(look._time, 1);
  EXPECT_EQ(sun->color, look.sunColor.Evaluate(1));
  EXPECT_EQ(sun->intensity, 0) << "a curve without keys";
  // No expectation follows: the call only has to get through without a light.
  look.SetMaterialProperty(0.2f, nullptr);
}

TEST_F(PlazaSceneSettings, TheVolumesBlendAndTheDepthOfFieldHasANightMode) {
  root->SetActive(false);
  const auto near = root->AddChild("Near")->AddComponent<PostVolume>();
  const auto far = root->AddChild("Far")->AddComponent<PostVolume>();
  // Switched off for now: it is there all the same.
  near->profile.depthOfField = {.active = false, .gaussianStart = 7, .gaussianEnd = 19, .gaussianMaxRadius = 1.5f};
  const auto settings = root->AddComponent<StatePlazaSceneSettings>();
  settings->volumeForCameraNear = near;
  settings->volumeForCameraFar = far;
  root->SetActive(true);
  EXPECT_EQ(StatePlazaSceneSettings::Instance(), settings);
  EXPECT_EQ(near->weight, 0) << "the far volume alone, at first";
  EXPECT_EQ(far->weight, 1);

  // Weights outside 0 to 1 are clamped, and the far volume takes the rest: 0.25 near leaves 0.75
  // far.
  for (const auto& [weight, nearWeight] : {std::pair(1.7f, 1.0f), {-1.0f, 0.0f}, {0.25f, 0.25f}}) {
    settings->BlendPostProcessing(weight);
    EXPECT_EQ(near->weight, nearWeight);
    EXPECT_EQ(far->weight, 1 - nearWeight);
  }

  settings->SetDOFMode(true);
  // Night mode pulls in the end and the radius and turns on the finer sampling, but keeps the
  // start and leaves the effect switched off as it was.
  EXPECT_EQ(near->profile.depthOfField, (DepthOfField{.active = false,
                                                      .gaussianStart = 7,
                                                      .gaussianEnd = 9,
                                                      .gaussianMaxRadius = 0.7f,
                                                      .highQualitySampling = true}));
  near->profile.depthOfField.active = true;
  settings->SetDOFMode(false);
  // The end of 19 and the radius of 1.5 come back from before night mode, not from fixed day
  // values in the call.
  EXPECT_EQ(near->profile.depthOfField,
            (DepthOfField{.gaussianStart = 7, .gaussianEnd = 19, .gaussianMaxRadius = 1.5f}));
}

}  // namespace
}  // namespace Kivo
