// The plaza as the hour turns: its names, the host's theme and the close-up's depth of field follow the day phase.
#include <gmock/gmock.h>

#include "scenes/plaza/look/gradient_backgournd_persp.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;

using PlazaDayPhase = PlazaTest;

TEST_F(PlazaDayPhase, NightFallsOnTheNamesTheHostsThemeAndTheDepthOfField) {
  Start();
  SetHour(19, 59);
  OpenPlaza();
  EXPECT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Sunset);
  EXPECT_THAT(ArgumentsOf("VelmorTheme.changeTheme"), ElementsAre("[2]"));
  const Ref<PostVolume> near = StatePlazaSceneSettings::Instance()->volumeForCameraNear;
  EXPECT_EQ(near->weight, 0) << "the whole plaza, without blur";
  EXPECT_EQ(near->profile.depthOfField.gaussianEnd, 19);
  const Color sunsetName = Player(USER)->Label().textName->GetColor();

  Wait(65);
  EXPECT_EQ(Plaza()->GetStatePlazaTimeType(), StatePlazaTimeType::Evening);
  EXPECT_THAT(ArgumentsOf("VelmorTheme.changeTheme"), ElementsAre("[2]", "[3]"));
  EXPECT_EQ(near->profile.depthOfField.gaussianEnd, 9);
  EXPECT_TRUE(near->profile.depthOfField.highQualitySampling);
  EXPECT_NE(Player(USER)->Label().textName->GetColor(), sunsetName);
  EXPECT_EQ(GradientBackgourndPersp::Instance()->AlphaNum(), 0.2f) << "the night's first shadow";
}

}  // namespace
}  // namespace Kivo
