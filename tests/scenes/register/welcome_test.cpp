/*
 * Plays the welcome that follows sign-up and checks its reports and the moment the host is told
 * that the profile is done. The scene reports one page while it waits for the avatar, then enters
 * the home page and starts the guide, which ends as complete (1) or broken off (0). The light of
 * the plaza marks the start of the guide, so tests wait for it before they pause, cover, close or
 * quit. OpenWelcome looks the scene up anew on each call.
 */
#include "engine/core/time.h"
#include "scenes/register/welcome/register_enter_scene.h"
#include "tests/scenes/register/sign_up_test.h"

namespace Kivo {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Ends at the equals sign: a test puts imp or imp_end in front and 1 or 0 behind.
const std::string GUIDE = " dt_pgid=pg_kivo_home dt_eid=em_kivo_guide_animation complete_guide=";
const std::string LEFT_HOME = "pgout dt_pgid=pg_kivo_home";
// The error code is empty on success, so the line ends with the equals sign.
const std::string SIGNED_UP = "ev_suc_set_per_info suc_complete=1 error_code=";

class Welcome : public SignUpTest {
protected:
  void OpenWelcome() {
    if (!IsRunning()) Start();
    OpenScene("AfterRegister");
    scene = Scenes::FindComponent<RegisterEnterScene>();
  }

  void AwaitPlaza() {
    StepUntil([this] { return scene->plazaLight->IsActive(); }, "the plaza");
  }

  // Needs the avatar to be there, because the role under the root is dereferenced unchecked.
  int IdleAnimation() const { return scene->registerRoot->FindComponent<GRole>()->animator->CurrentAnimationId(); }

  Ref<RegisterEnterScene> scene;
};

TEST_F(Welcome, WaitsForTheAvatarAndThenPlaysToItsEnd) {
  faults.Hold("*/avatar9*");
  OpenWelcome();
  Wait(5);
  // A pause before the guide has begun must not report an end of it.
  Pause(true);
  Pause(false);
  EXPECT_THAT(TakeReportLines(), ElementsAre("pgin dt_pgid=pg_kivo_set_per_info"));
  Screenshot("waiting");

  faults.Restore();
  AwaitPlaza();
  const double start = Time::Now();
  EXPECT_THAT(TakeReportLines(),
              ElementsAre("pgout dt_pgid=pg_kivo_set_per_info", "pgin dt_pgid=pg_kivo_home", "imp" + GUIDE + "1"));
  EXPECT_THAT(IdleAnimation(), AnyOf(100001, 100005, 100006));

  AwaitCall("LoginModule.setProfileDone");
  EXPECT_NEAR(Time::Now() - start, 2.9, 0.1);
  EXPECT_FALSE(scene->congratulationAnimation->IsActive());
  CloseScene("AfterRegister");
  EXPECT_THAT(TakeReportLines(), ElementsAre("imp_end" + GUIDE + "1", LEFT_HOME, SIGNED_UP));
}

TEST_F(Welcome, TheEveningRunsFromEightToEight) {
  servers.loggedInUser = 20002;
  Start();
  // The hours on both sides of each change: 8 and 19 still count as day, 7 and 20 as evening.
  for (const auto& [hour, evening] : {std::pair{7, true}, {8, false}, {19, false}, {20, true}}) {
    SCOPED_TRACE(hour);
    SetHour(hour);
    OpenWelcome();
    StepUntil([this] { return scene->congratulationAnimation->IsActive(); }, "the congratulation");
    const auto textureOf = [](const Ref<MeshRenderer>& title) {
      return title->SharedMaterial()->GetTexture("_MainTex");
    };
    // Compares two truth values, so by day the background must also not be black.
    EXPECT_EQ(scene->baseCamera->backgroundColor == Color::Black(), evening);
    EXPECT_EQ(textureOf(scene->congratulationTitle) == scene->eveningTitleTex, evening);
    EXPECT_EQ(textureOf(scene->congratulationSubTitle),
              evening ? scene->eveningSubTitleTex : scene->dayTimeSubTitleTex);
    EXPECT_THAT(IdleAnimation(), AnyOf(100002, 100007, 100008));
    CloseScene("AfterRegister");
  }
}

TEST_F(Welcome, APauseReportsTheGuideAsIncompleteOnceAndItGoesOn) {
  OpenWelcome();
  AwaitPlaza();
  TakeReports();
  // The first pause reports the end with 0. Neither the second pause nor the real end of the guide
  // adds another imp_end.
  for (const bool paused : {true, false, true, false}) Pause(paused);
  AwaitCall("LoginModule.setProfileDone");
  EXPECT_THAT(TakeReportLines(), ElementsAre("imp_end" + GUIDE + "0", LEFT_HOME, SIGNED_UP));
}

TEST_F(Welcome, ASceneInFrontPutsOffItsBeginningButNotItsEnd) {
  faults.Hold("*/avatar9*");
  OpenWelcome();
  OpenScene("AvatarShotScene");
  faults.Restore();
  // The avatar can load by now, but the sequence must not start behind the other scene.
  Wait(5);
  EXPECT_THAT(TakeReportLines(), ElementsAre("pgin dt_pgid=pg_kivo_set_per_info"));
  CloseScene("AvatarShotScene");
  AwaitPlaza();
  TakeReports();

  OpenScene("AvatarShotScene");
  // Comes while the other scene is still in front: once begun, the sequence runs on, although the
  // cover has already reported the guide as incomplete.
  AwaitCall("LoginModule.setProfileDone");
  CloseScene("AvatarShotScene");
  Wait(5);
  EXPECT_THAT(TakeReportLines(), ElementsAre("imp_end" + GUIDE + "0", LEFT_HOME, SIGNED_UP));
  EXPECT_EQ(Calls("LoginModule.setProfileDone").size(), 1u);
}

TEST_F(Welcome, ClosingItEndsTheSequence) {
  OpenWelcome();
  AwaitPlaza();
  CloseScene("AfterRegister");
  Wait(5);
  // Being the last line, it also shows that neither the page's end nor the finished sign-up is
  // reported after closing.
  EXPECT_EQ(TakeReportLines().back(), "imp_end" + GUIDE + "0");
  EXPECT_THAT(Calls("LoginModule.setProfileDone"), IsEmpty());
}

TEST_F(Welcome, QuittingReportsTheGuideAsIncomplete) {
  OpenWelcome();
  AwaitPlaza();
  TakeReports();
  Stop();
  EXPECT_THAT(TakeReportLines(), ElementsAre("imp_end" + GUIDE + "0"));
  EXPECT_THAT(Calls("LoginModule.setProfileDone"), IsEmpty());
}

TEST_F(Welcome, EndsSignUpEvenWhenTheAvatarCannotBeHad) {
  size_t ends = 0;
  for (const char* failing : {"Gateway.AvatarSvc_GetAvatar", "*/avatar9*"}) {
    // Lifts the fault of the round before, so that each round fails for one reason: first the
    // request for the avatar, then the download of its parts.
    faults.Restore();
    faults.Fail(failing);
    OpenWelcome();
    ++ends;
    // Calls are counted over both rounds, so round two waits for the second one.
    StepUntil([&] { return Calls("LoginModule.setProfileDone").size() == ends; }, failing);
    EXPECT_EQ(scene->registerRoot->ChildCount(), 0);
    EXPECT_EQ(TakeReportLines().back(), SIGNED_UP);
    CloseScene("AfterRegister");
  }
}

}  // namespace
}  // namespace Kivo
