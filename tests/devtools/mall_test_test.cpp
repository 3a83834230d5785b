/*
 * Drives the mall scene in a hosted run with taps, drags and typed text, then reads the outcome
 * from the component, the log and the list of downloads. Most tests enter through the fixture's
 * opener, which returns once the scene has logged that its setup is done. Anything that shapes the
 * scene, such as the logged-in user, has to be set before that. One test opens the scene by hand,
 * because it must act while the avatar is still loading.
 */
#include "devtools/mall_test/role_mall_scene_test.h"

#include "engine/core/device.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class MallTest : public Standin::HostTest {
protected:
  MallTest() { options.debug = true; }

  RoleMallSceneTest& Open() {
    Start();
    OpenScene("RoleMallSceneTest");
    const Ref<RoleMallSceneTest> mall = Scenes::FindComponent<RoleMallSceneTest>();
    StepUntil([&] { return !Logged("init finished").empty(); });
    return *mall;
  }

  // The drag test counts on a small backward turn reading as its complement: -30 degrees comes
  // back as 330, which is above 180.
  static float Turn(const GRole& role) { return role.GetNode().LocalEuler().y; }
};

TEST_F(MallTest, AFemaleUserSeesHerselfFirstAndTheSexToggleShowsTheOtherAvatar) {
  servers.loggedInUser = 20002;
  RoleMallSceneTest& mall = Open();
  EXPECT_EQ(mall.Sex(), GRoleSex::Female);
  EXPECT_EQ(mall.Shown(), mall.Female());
  EXPECT_FALSE(mall.Male()->GetNode().IsSwitchedOn());
  EXPECT_EQ(mall.Male()->GetGender(), Gender::Male);

  Tap("Sex");
  EXPECT_EQ(mall.Shown(), mall.Male());
  EXPECT_TRUE(mall.Male()->GetNode().IsActive());
  EXPECT_FALSE(mall.Female()->GetNode().IsSwitchedOn());
  EXPECT_THAT(Logged("change sex "),
              ElementsAre(testing::Field(&Standin::LogLine::message, testing::EndsWith("change sex Female"))));
}

TEST_F(MallTest, ADragTurnsTheAvatarOnlyAboveTheInputs) {
  RoleMallSceneTest& mall = Open();
  // With a view 1334 high the line lies at 568, so the first drag runs at 608, over the inputs,
  // and the second at 528, above them.
  const float line = static_cast<float>(Screen::Current().viewHeight) - 766;  // From the top, on a screen 750 wide.
  Drag(Standin::Point{200, line + 40}, Standin::Point{500, line + 40});
  EXPECT_NEAR(Turn(*mall.Shown()), 0, 0.01f);
  Drag(Standin::Point{200, line - 40}, Standin::Point{500, line - 40});
  EXPECT_GT(Turn(*mall.Shown()), 180);  // Turned the other way, by less than a turn.
}

TEST_F(MallTest, TheInputsPlayAMotionChangeAPartAndForceALevelOnlyForWholeNumbers) {
  RoleMallSceneTest& mall = Open();
  mall.m_animatorText->SetText("x");
  Tap("Play");
  Step(3);
  EXPECT_NE(mall.Shown()->animator->CurrentAnimationId(), 10005);
  mall.m_animatorText->SetText("10005");
  Tap("Play");
  StepUntil([&] { return mall.Shown()->animator->CurrentAnimationId() == 10005; });

  Step(10);
  const size_t downloads = Downloads().size();
  // Starts with digits on purpose: a lenient parser would stop at the letter and ask for part 12.
  mall.m_changeAvatarPartText->SetText("12a");
  Tap("ChangePart");
  Step(5);
  EXPECT_EQ(Downloads().size(), downloads);

  Tap("Lod");
  Tap("LOD 2");
  EXPECT_THAT(Logged("ChangeLod:2"), SizeIs(1));
}

TEST_F(MallTest, PlayTakesTheIdThatTheFieldHoldsOnceTheAvatarIsReady) {
  Start();
  OpenScene("RoleMallSceneTest");
  const Ref<RoleMallSceneTest> mall = Scenes::FindComponent<RoleMallSceneTest>();
  ASSERT_TRUE(mall->Shown());
  // Guards the premise: with a ready avatar, the tap would not have to wait.
  ASSERT_FALSE(mall->Shown()->isReady());
  mall->m_animatorText->SetText("x");
  Tap("Play");
  // There is no second tap, so the motion can start only if the id is read when the avatar is
  // ready, not when Play is tapped.
  mall->m_animatorText->SetText("10005");
  StepUntil([&] { return mall->Shown()->animator->CurrentAnimationId() == 10005; });
}

TEST_F(MallTest, TheTestViewSwitchesItsModeAndBrightensTheChosenOne) {
  Open();
  const Ref<GRoleTestView> view = Scenes::FindComponent<GRoleTestView>();
  EXPECT_FLOAT_EQ(view->faximBgImage->GetColor().a, 0.9f);
  Tap("Dovrel");
  EXPECT_EQ(view->Mode(), GRoleAvatarMode::Dovrel);
  EXPECT_FLOAT_EQ(view->dovrelBgImage->GetColor().a, 0.9f);
  EXPECT_FLOAT_EQ(view->faximBgImage->GetColor().a, 0.5f);
  view->ChangeMode();
  EXPECT_EQ(view->Mode(), GRoleAvatarMode::Faxim);
}

}  // namespace
}  // namespace Kivo
