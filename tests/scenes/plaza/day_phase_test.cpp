// The plaza as the hour turns: its names, the host's theme and the close-up's depth of field follow the day phase.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/scene.h"
#include "scenes/plaza/look/gradient_backgournd_persp.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "scenes/plaza/scene/plaza_quality.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;

using PlazaDayPhase = PlazaTest;

// Starts a minute before 20:00 and lets the running clock cross the hour, then compares what
// sunset and evening each set. ArgumentsOf gathers the calls in order, so the second list also
// shows that sunset's theme was not sent twice.
TEST_F(PlazaDayPhase, NightFallsOnTheNamesTheHostsThemeAndTheDepthOfField) {
  Start();
  SetHour(19, 59);
  OpenPlaza();
  EXPECT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Sunset);
  EXPECT_THAT(ArgumentsOf("VelmorTheme.changeTheme"), ElementsAre("[2]"));
  const Ref<PostVolume> near = StatePlazaSceneSettings::Instance()->volumeForCameraNear;
  // The weight is zero in the far view, yet the profile already follows the phase: its gaussianEnd
  // goes from 19 to 9 below.
  EXPECT_EQ(near->weight, 0) << "the whole plaza, without blur";
  EXPECT_EQ(near->profile.depthOfField.gaussianEnd, 19);
  const Color sunsetName = Player(USER)->Label().textName->GetColor();

  // At most 60 s remain to the hour; the other 5 let the change take hold.
  Wait(65);
  EXPECT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Evening);
  EXPECT_THAT(ArgumentsOf("VelmorTheme.changeTheme"), ElementsAre("[2]", "[3]"));
  EXPECT_EQ(near->profile.depthOfField.gaussianEnd, 9);
  EXPECT_TRUE(near->profile.depthOfField.highQualitySampling);
  EXPECT_NE(Player(USER)->Label().textName->GetColor(), sunsetName);
  EXPECT_EQ(GradientBackgourndPersp::Instance()->AlphaNum(), 0.2f) << "the night's first shadow";
  // The phases alone turn the plaza's sun: no sun cycle turns it every frame against them.
  EXPECT_FALSE(Scenes::FindComponent<Skychange>());
}

TEST_F(PlazaDayPhase, BackFromAPauseThePlazaReadsTheClockAgainAndShowsTheHourAtOnce) {
  Start();
  SetHour(15, 0);
  OpenPlaza();
  ASSERT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Morning);
  Pause(true);
  SetHour(18, 10);
  Pause(false);
  // A single frame, so the new phase has to come from resuming and not from a timer running out.
  Step();
  EXPECT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Sunset);
  EXPECT_THAT(ArgumentsOf("VelmorTheme.changeTheme"), ElementsAre("[1]", "[2]"));
  // Directions are compared, not angles, because different Euler angles can describe one
  // direction: pitch 60 with yaw 200.952 points the same way as pitch 120 with yaw 20.952.
  EXPECT_THAT(GradientBackgourndPersp::Instance()->directionalLight->Euler(), testing::Truly([](const Vec3& euler) {
                return glm::distance(FromEuler(euler) * AXIS_Z, FromEuler(Vec3(120, 20.952f, 0)) * AXIS_Z) < 1e-3f;
              }));
  // And the next hour turns on time: night at 20:00.
  SetHour(19, 59);
  // Pausing and resuming makes the plaza take up the clock just set, so the wait counts from
  // 19:59.
  Pause(true);
  Pause(false);
  Wait(65);
  EXPECT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Evening);
}

/// The contrast of two colours as the eye takes it, from 1 (none) to 21.
float Contrast(const Color& a, const Color& b) {
  const auto luminance = [](const Color& c) {
    // Undoes the sRGB curve, since the weights below hold for linear light only.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float lighter = std::max(luminance(a), luminance(b));
  const float darker = std::min(luminance(a), luminance(b));
  // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, and equal
  // colours give 1.
  return (lighter + 0.05f) / (darker + 0.05f);
}

TEST_F(PlazaDayPhase, ANameStandsOutOnItsPillInEveryPhaseOnAnyGround) {
  Start();
  OpenPlaza();
  const UserName& label = Player(USER)->Label();
  for (const auto phase : {StatePlazaTimeType::Morning, StatePlazaTimeType::Sunset, StatePlazaTimeType::Evening}) {
    // Sets the phase on the label directly, without the clock, so the colours must be read again
    // on each pass.
    Player(USER)->SetDarkMode(phase);
    const Color text = label.textName->GetColor();
    const Color pill = label.background->GetColor();
    for (const Color ground : {Color::White(), Color::Hex(0xf1d2bd), Color::Black()}) {
      // The pill is translucent, so the text is measured against the blend: a black pill of alpha
      // 0.5 over white comes out as 0.5 grey. White and black grounds give the lightest and
      // darkest blends possible.
      const Color behind = pill * pill.a + ground * (1 - pill.a);
      EXPECT_GE(Contrast(text, behind), 4.5f) << static_cast<int>(phase) << " on " << ground.r;
    }
  }
}

}  // namespace
}  // namespace Kivo
