/*
 * Drives the robot page through its host method StartEnter and checks the picture it freezes, the
 * moment the reveal begins and which avatars are left. The fixture's Open starts the module, opens
 * the scene and keeps the page's image view, so it has to come before StartTime or Picture. A
 * reveal is known from the log alone: "ShowEnterAnim" lines are counted from the start of the
 * test, so a second entry is awaited as a count of 2. Faults set before or between entries cut
 * them short.
 */
#include "avatar/model/grole_manager.h"
#include "engine/core/time.h"
#include "scenes/companion/robot/avatar_shot_for_ai_robot.h"
#include "tests/scenes/companion/companion_test.h"

namespace Kivo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr float REVEAL_SECONDS = 2.1f;

class Robot : public Standin::HostTest {
protected:
  void Open() {
    Start();
    OpenScene("AiRobotScene");
    image = Scenes::FindComponent<AvatarShotForAiRobot>()->m_rawImage;
  }

  bool StartEnter() { return Invoke("AvatarShotForAiRobot.StartEnter", {7}); }
  size_t Reveals() { return Logged("ShowEnterAnim").size(); }
  void AwaitReveal(size_t count = 1) {
    StepUntil([&] { return Reveals() == count; }, "the reveal");
  }
  float StartTime() const { return image->GetMaterial()->GetFloat("_StartTime"); }
  /// What the page reveals: nothing, and a failure, where it has no picture.
  Image Picture() const {
    if (image->GetTexture()) return image->GetTexture()->ToImage();
    ADD_FAILURE() << "the page has no picture";
    return {};
  }

  Ref<TextureView> image;
};

TEST_F(Robot, FreezesTheEntryPoseIntoAPictureThatIsRevealedFromTheFeetUp) {
  Open();
  StartEnter();
  StepUntil([&] { return !Logged("PlayFillAnimation:100046").empty(); }, "a man's entry");
  EXPECT_TRUE(Silhouette(Screenshot("posing"), 1).IsEmpty());

  AwaitReveal();
  // Read with no further step, so the start time has to be that of the very frame in which the
  // reveal was logged.
  EXPECT_FLOAT_EQ(StartTime(), Time::Now());
  const Ref<GRole> role = Avatars().at(0);
  EXPECT_EQ(role->animator->CurrentAnimationId(), 100046);
  EXPECT_FALSE(role->IsLive());
  EXPECT_FALSE(role->GetNode().FindComponent<Camera>(Inactive::Include));

  const Image picture = Picture();
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(options.width, options.height));
  const Silhouette avatar(picture);
  EXPECT_TRUE(avatar.IsWhollyIn(picture));

  Wait(1.1f);
  // With a top of 100, a bottom of 500 and a height of 400, the top on the screen must lie within
  // 100 of 300: about half of the figure shows.
  EXPECT_NEAR(Silhouette(Screenshot("half")).top, (avatar.top + avatar.bottom) / 2.0, avatar.Height() / 4.0);
  Wait(REVEAL_SECONDS);
  EXPECT_NEAR(Silhouette(Screenshot("whole")).top, avatar.top, 1);
}

TEST_F(Robot, ASecondEntryBringsANewAvatar) {
  servers.loggedInUser = FRIEND;
  Open();
  StartEnter();
  AwaitReveal();
  const Ref<GRole> first = Avatars().at(0);

  Wait(REVEAL_SECONDS);
  StartEnter();
  AwaitReveal(2);
  EXPECT_FLOAT_EQ(StartTime(), Time::Now());
  // A reference tests false once its object is gone, so the first avatar was destroyed and not
  // dressed again.
  EXPECT_FALSE(first);
  EXPECT_THAT(Logged("PlayFillAnimation:100031"), SizeIs(2));
  EXPECT_FALSE(Silhouette(Picture()).IsEmpty());
}

TEST_F(Robot, RevealsAStandingAvatarAsItIs) {
  Open();
  const Ref<GRole> role = GRoleManager::Instance().CreateGRoleByUin(FRIEND);
  StepUntil([&] { return role->isReady(); });
  StartEnter();
  // The avatar was ready beforehand, so the reveal has to come within the call itself, before any
  // step.
  EXPECT_EQ(Reveals(), 1);
  Step();
  EXPECT_THAT(Logged("PlayFillAnimation"), IsEmpty());
  EXPECT_FALSE(role->IsLive());
  EXPECT_FALSE(Silhouette(Picture()).IsEmpty());
}

TEST_F(Robot, NeverRevealsAnAvatarThatIsNotDressed) {
  faults.Fail(GET_OWN_AVATAR);
  Open();
  StartEnter();
  Wait(1);

  faults.Restore();
  StartEnter();
  // One step is too short to dress the avatar, so the entry that follows meets it half made.
  Step();
  StartEnter();
  EXPECT_EQ(Reveals(), 0);
  AwaitReveal();
  EXPECT_FALSE(Silhouette(Picture()).IsEmpty());
}

TEST_F(Robot, AnEntryThatHidingThePageCutShortStartsOver) {
  faults.Hold(GET_OWN_AVATAR);
  Open();
  StartEnter();
  OpenScene("AvatarShotScene");
  StartEnter();
  EXPECT_THAT(Avatars(), SizeIs(1)) << "a hidden page makes none";
  CloseScene("AvatarShotScene");

  StartEnter();
  EXPECT_EQ(Reveals(), 0);
  faults.Restore();
  AwaitReveal();
  EXPECT_FALSE(Silhouette(Picture()).IsEmpty());
}

TEST_F(Robot, RevealsTheAvatarWithoutAMotionThatCannotBeHad) {
  faults.Fail("*/animation100046");
  Open();
  StartEnter();
  AwaitReveal();
  EXPECT_FALSE(Silhouette(Picture()).IsEmpty());
}

TEST_F(Robot, IsAModuleUntilItIsUnregisteredOrClosed) {
  Open();
  EXPECT_TRUE(Invoke("AvatarShotForAiRobot.Unregister"));
  EXPECT_FALSE(StartEnter());
  CloseScene("AiRobotScene");

  OpenScene("AiRobotScene");
  EXPECT_TRUE(StartEnter());
  CloseScene("AiRobotScene");
  EXPECT_FALSE(StartEnter());
  Wait(1);
  EXPECT_THAT(Avatars(), IsEmpty());
}

}  // namespace
}  // namespace Kivo
