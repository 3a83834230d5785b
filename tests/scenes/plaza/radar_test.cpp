// The friend radar as the host drives it: the strangers' reveal and its end, slow and late replies, leaving, and a
// plaza closed in radar mode.
#include "avatar/model/grole.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "kivo/recommend/friend_radar.pb.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/role_controller.h"
#include "scenes/plaza/radar/state_plaza_radar_manager.h"
#include "standin/servers/radar_server.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using naxel::kivo::recommend::RecommendV3Req;
using naxel::kivo::recommend::RecommendV3Rsp;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using FocusState = GestureRecognizerPersp::FocusState;

// The first two name calls to the host, which Calls and ArgumentsOf look up; the other two name
// server commands, which faults holds, restores or fails.
constexpr char BEEP[] = "StatePost.playRadarBeeAndVibrator";
constexpr char FOUND[] = "StatePost.plazaRadarLoadAnimOver";
constexpr char RECORDS[] = "Gateway.State_BatchGetRecommendState";
constexpr char RECOMMEND[] = "Gateway.FriendRadar_RecommendV3";

// Each test begins in an open plaza among the friends, whose avatars may still be loading; a test
// that needs them complete calls UntilAllLoaded before Enter.
class Radar : public PlazaTest {
protected:
  void SetUp() override {
    Start();
    OpenPlaza();
  }

  // The assertion returns from this helper alone: a refused call marks the test failed, but the
  // test's body goes on.
  void Enter(bool isRefresh = false) { ASSERT_TRUE(Invoke("StatePlazaNativeBridge.EnterRadar", {isRefresh})); }
  void Exit() { ASSERT_TRUE(Invoke("StatePlazaNativeBridge.ExitRadar")); }

  static Ref<StatePlazaRadarManager> Manager() { return Plaza()->m_statePlazaRadarManager; }
  static FocusState Focus() { return Plaza()->gestureRecognizerPersp->GetCurrentFocusState(); }
  // False both for a uid without a character and for a character whose node is switched off.
  static bool Shown(uint64_t uid) { return Player(uid) && Player(uid)->GetNode().IsActive(); }
  static int RadarFailureCode() { return StatePlazaNetPersp::RADAR_BUSY_CODE; }
  /// The radar's waves that are alive anywhere, shown or not, whoever holds them.
  static size_t EffectsAlive() {
    size_t alive = 0;
    for (const Ref<Node>& root : Scenes::AllRoots()) {
      for (const Ref<ParticleSystem>& waves : root->FindComponents<ParticleSystem>(Inactive::Include)) {
        alive += waves->GetNode().Name() == "Waves";
      }
    }
    return alive;
  }
};

// Each StepUntil stops at the first frame in which the next stranger stands, so the checks between
// them see the reveal half done. The counts at the end show that nothing follows the one report.
TEST_F(Radar, RevealsTheStrangersOneByOneFurtherOutAndEndsOnce) {
  Enter();
  EXPECT_TRUE(PlayerModel::IsRadar);
  EXPECT_THAT(Plaza()->PlayerDict(), IsEmpty()) << "the friends go at once";
  StepUntil([] { return Shown(50001); }, "the first stranger");
  EXPECT_EQ(EffectsAlive(), 1u);
  EXPECT_FALSE(Shown(50002));
  EXPECT_EQ(Focus(), FocusState::FocusIng) << "no gestures while they come";
  StepUntil([] { return Shown(50002); }, "the second");
  StepUntil([] { return Shown(50003); }, "the third");
  // The host gets one string that itself holds the list, hence the quotes inside the outer
  // brackets.
  EXPECT_THAT(ArgumentsOf(FOUND), ElementsAre(R"(["[50001,50002,50003]"])"));
  EXPECT_EQ(Focus(), FocusState::None);
  EXPECT_THAT(Logged(R"(UpdatePlayerData {"uid":"50003")"), SizeIs(1)) << "each record is logged as it comes";

  // Each at 1.2 times its slot.
  for (const uint64_t uid : {50001, 50002, 50003}) {
    // A uid's slot is its index in the current list, so a slot at (2, 0, 5) puts its stranger at
    // (2.4, 0, 6).
    const int index = PlayerModel::IndexOf(uid);
    EXPECT_LT(glm::distance(Player(uid)->originalPosition, Plaza()->PlayerPositionList()[index] * 1.2f), 1e-4f);
  }
  Wait(3.5f);
  EXPECT_FLOAT_EQ(Plaza()->gestureRecognizerPersp->GetRadarCameraFOV(), GestureRecognizerPersp::RadarFieldOfView);

  // Under the wider view every stranger stands wholly on the screen, a body's width inside its edges.
  for (const uint64_t uid : {50001, 50002, 50003}) {
    const Vec3 point = Plaza()->GetCamera()->WorldToViewportPoint(Player(uid)->originalPosition);
    EXPECT_TRUE(point.x > 0.1f && point.x < 0.9f && point.y > 0.1f && point.y < 0.9f)
        << uid << " at " << point.x << ", " << point.y;
  }

  // The signal has stopped, and the waves run out.
  EXPECT_FALSE(Manager()->IsSignalling());
  // Counted once the signal is off, so a later beep would raise the number; at least one is
  // required, or a silent radar would pass.
  const size_t beeps = Calls(BEEP).size();
  EXPECT_GE(beeps, 1u);
  Wait(8);
  EXPECT_THAT(Calls(BEEP), SizeIs(beeps));
  EXPECT_FALSE(Manager()->Waves()->IsAlive());
  EXPECT_THAT(Calls(FOUND), SizeIs(1));
}

TEST_F(Radar, AStrangersAvatarGrowsInAndShrinksAwayUnderItsLabels) {
  UntilAllLoaded();
  Enter();
  StepUntil([] { return Shown(50001); }, "the first stranger");
  const Ref<BaseController> stranger = Player(50001);
  const Ref<GRole> avatar = stranger->GetNode().GetComponent<RoleController>()->Role();
  ASSERT_TRUE(avatar);
  const auto size = [](const Node& node) { return node.WorldScale().x; };
  Step();
  // World scale takes in that of the parents, so a small avatar beside labels of size 1 means that
  // the avatar is scaled and not the stranger's whole node.
  const float first = size(avatar->GetNode());
  EXPECT_LT(first, 0.5f) << "it starts small";
  EXPECT_FLOAT_EQ(size(stranger->canvasGroup->GetNode()), 1) << "its name and bubble do not grow";
  Wait(1);
  EXPECT_NEAR(size(avatar->GetNode()), 1, 1e-3f);

  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the end of the reveal");
  Exit();
  Wait(0.3f);
  // The handle turns false once its object is destroyed, so this also shows that leaving has not
  // yet removed the avatar 0.3 seconds in.
  ASSERT_TRUE(avatar);
  EXPECT_LT(size(avatar->GetNode()), 0.5f) << "it shrinks away";
  EXPECT_FLOAT_EQ(size(stranger->canvasGroup->GetNode()), 1);
}

// Switched on at their entrance: the view, which switches on the others, is not updated again until the camera moves.
TEST_F(Radar, StrangersWhoseAvatarsComeAfterTheCameraHasSettledEnterThen) {
  UntilAllLoaded();
  // Held after the friends are complete, so it is the strangers' files that are missing. The list
  // and the records still come, and the reveal, which counts records and not finished avatars, can
  // end with nobody to be seen.
  faults.Hold("/ue-resource/*");
  Enter();
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the end of the reveal");
  Wait(6);  // The camera has settled.
  EXPECT_FALSE(Shown(50001)) << "not built yet";
  faults.Restore("/ue-resource/*");
  StepUntil([] { return Shown(50001) && Shown(50002) && Shown(50003); }, "the strangers");
  Wait(1);
  for (const uint64_t uid : {50001, 50002, 50003}) {
    EXPECT_FALSE(Player(uid)->isRadarScaleIn) << uid;
    EXPECT_NEAR(Player(uid)->GetNode().LocalScale().x, 1, 1e-3f) << uid;
  }
}

// Three radar visits in one plaza, so the count of the host's reports runs on: 1 after the slow
// records, 2 after the failed ones, 3 with nobody found.
TEST_F(Radar, WaitsForRecordsThatAreSlowAndEndsAtOnceWithNobodyFound) {
  faults.Hold(RECORDS);
  Enter();
  Wait(4);
  // Four seconds is well past the 0.7 that a reveal needs for its first step, so it is the missing
  // record that keeps the index at 0.
  EXPECT_EQ(Plaza()->radarIndex, 0) << "the first stranger is waited for";
  EXPECT_TRUE(Manager()->IsSignalling());
  faults.Restore(RECORDS);
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the end of the reveal");
  EXPECT_TRUE(Shown(50001) && Shown(50002) && Shown(50003));
  EXPECT_EQ(Focus(), FocusState::None);
  Exit();
  Wait(2);

  // A record that never comes is skipped once the request has answered.
  faults.Fail(RECORDS, 1);
  Enter(true);
  StepUntil([this] { return Calls(FOUND).size() == 2; }, "the end of the second reveal");
  EXPECT_FALSE(Manager()->IsSignalling());
  EXPECT_EQ(Focus(), FocusState::None);
  Exit();
  Wait(2);

  // Nobody found: the host hears so once, and the mode ends its effect at once.
  servers.gateway.On<RecommendV3Req>(RECOMMEND, [](const RecommendV3Req&) { return RecommendV3Rsp(); });
  Enter();
  StepUntil([this] { return Calls(FOUND).size() == 3; }, "nobody found");
  Wait(2);
  EXPECT_THAT(Calls(FOUND), SizeIs(3));
  EXPECT_FALSE(Manager()->IsSignalling());
  EXPECT_EQ(Focus(), FocusState::None);
}

// Four searches, of which the third is overtaken by the fourth, give three reports. The lists walk
// round five strangers three at a time: 50001 to 50003, then 50004, 50005, 50001, then from 50002
// on, then 50005, 50001, 50002.
TEST_F(Radar, ARefreshDuringTheRevealRevealsTheNewStrangersAtTheirPaceAndEndsOnce) {
  // When each step of the reveal came, in the list's order.
  std::vector<double> revealed;
  // Makes a condition for StepUntil that also notes the time of each rise of radarIndex. If the
  // index rose by 2 within one frame, the loop would store the same time twice, and the gap of 0
  // would fail the pace check below.
  const auto untilRevealed = [&revealed](size_t count) {
    return [&revealed, count] {
      while (std::cmp_less(revealed.size(), Plaza()->radarIndex)) revealed.push_back(Velmor::Time::Now());
      return revealed.size() >= count;
    };
  };

  Enter();
  StepUntil([] { return Shown(50001); }, "the first stranger");
  // A slow search: the first reveal ends while it is pending.
  faults.Hold(RECOMMEND);
  // While the search is held the old list stays, so the first reveal can run to its end and be
  // reported with it.
  Enter(true);
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the end of the first reveal");
  faults.Restore(RECOMMEND);
  StepUntil([] { return PlayerModel::UidList.front() == 50004; }, "the second strangers");
  StepUntil([this] { return Calls(FOUND).size() == 2; }, "the end of the second reveal");
  EXPECT_EQ(ArgumentsOf(FOUND).back(), R"(["[50004,50005,50001]"])");
  EXPECT_FALSE(Manager()->IsSignalling());
  EXPECT_EQ(Focus(), FocusState::None) << "gestures are back";

  // A quick one, which answers while the reveal waits for its next step.
  Enter(true);
  // Index 1 with the new list means that one stranger is out and the next is due, which is when
  // the fourth search is sent.
  StepUntil([] { return Plaza()->radarIndex == 1 && PlayerModel::UidList.front() == 50002; }, "the third strangers");
  Enter(true);
  StepUntil([] { return Plaza()->radarIndex == 0 && PlayerModel::UidList.front() == 50005; }, "the fourth strangers");
  const double answered = Velmor::Time::Now();
  StepUntil(untilRevealed(3), "every fourth stranger");
  // Times are read once a frame, so 0.05 is allowed: 0.65 seconds is enough for the first step and
  // 0.25 for each later one.
  EXPECT_GE(revealed[0] - answered, 0.7 - 0.05) << "the first waits for the waves";
  for (size_t i = 1; i < revealed.size(); ++i) EXPECT_GE(revealed[i] - revealed[i - 1], 0.3 - 0.05) << i;
  StepUntil([this] { return Calls(FOUND).size() == 3; }, "the end of the last reveal");
  EXPECT_EQ(ArgumentsOf(FOUND).back(), R"(["[50005,50001,50002]"])");
  Wait(4);
  // Still three: the third search's reveal was replaced before its end and is not reported.
  EXPECT_THAT(Calls(FOUND), SizeIs(3));
  EXPECT_FALSE(Manager()->IsSignalling());
  EXPECT_EQ(Focus(), FocusState::None);
}

// The reply is let go after the friends are back. An answer taken then would replace the list,
// whose first entry is now the user, start the beeps and create waves, so each of these is
// checked.
TEST_F(Radar, CanBeLeftWhileItsSearchIsPendingAndALateAnswerChangesNothing) {
  faults.Hold(RECOMMEND);
  Enter();
  Wait(1);
  Exit();
  StepUntil([] { return !PlayerModel::IsRadar; }, "the end of radar mode");
  StepUntil([] { return Plaza()->PlayerDict().size() == 10; }, "the friends back");
  UntilAllLoaded();
  const size_t beeps = Calls(BEEP).size();
  faults.Restore(RECOMMEND);
  Wait(3);
  EXPECT_THAT(Plaza()->PlayerDict(), SizeIs(10));
  EXPECT_EQ(PlayerModel::UidList.front(), USER);
  EXPECT_THAT(Calls(BEEP), SizeIs(beeps));
  EXPECT_EQ(EffectsAlive(), 0u);
}

TEST_F(Radar, ASearchThatFailsAfterTheRadarWasLeftTellsTheHostNothing) {
  faults.Hold(RECOMMEND);
  Enter();
  Wait(1);
  Exit();
  StepUntil([] { return !PlayerModel::IsRadar; }, "the end of radar mode");
  StepUntil([] { return Plaza()->PlayerDict().size() == 10; }, "the friends back");
  // Answers the held request with this code and message. Waiting for the log line makes sure that
  // the failure has arrived before the checks that nothing was said.
  faults.Fail(RECOMMEND, {RadarFailureCode(), "雷达休息中"}, 1);
  StepUntil([this] { return Logged("ReqRadarUid error").size() == 1; }, "the failure");
  Wait(1);
  EXPECT_THAT(ArgumentsOf(FOUND), IsEmpty()) << "the friends are not what the radar found";
  EXPECT_THAT(ArgumentsOf("CommonUI.showToast"), IsEmpty());
  EXPECT_THAT(Plaza()->PlayerDict(), SizeIs(10));
}

// The host left the radar and came back: the first search, which fails, was the ended mode's, and the second one's
// strangers are what the host hears of.
TEST_F(Radar, ASearchOfAnEndedModeThatFailsWhenTheRadarIsBackTellsTheHostNothing) {
  faults.Hold(RECOMMEND);
  Enter();
  Wait(1);
  Exit();
  StepUntil([] { return !PlayerModel::IsRadar; }, "the end of radar mode");
  Enter();
  Wait(1);
  // Two searches are pending, and the count of 1 lets a single one fail; the other's answer brings
  // the strangers that are reported.
  faults.Fail(RECOMMEND, {RadarFailureCode(), "雷达休息中"}, 1);
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the end of the second search's reveal");
  EXPECT_THAT(Logged("ReqRadarUid error"), SizeIs(1));
  EXPECT_THAT(ArgumentsOf(FOUND), ElementsAre(R"(["[50001,50002,50003]"])"));
  EXPECT_THAT(ArgumentsOf("CommonUI.showToast"), IsEmpty());
}

TEST_F(Radar, LeavingNarrowsTheViewAgain) {
  const Vec3 eye = Plaza()->GetCamera()->GetNode().Position();
  Enter();
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the strangers");
  Wait(3);
  Exit();
  StepUntil([] { return Plaza()->PlayerDict().size() == 10; }, "the friends back");
  Wait(2);
  EXPECT_FLOAT_EQ(Plaza()->gestureRecognizerPersp->GetRadarCameraFOV(), GestureRecognizerPersp::FarFieldOfView);
  EXPECT_FLOAT_EQ(Plaza()->GetCamera()->fieldOfView, GestureRecognizerPersp::FarFieldOfView);
  EXPECT_NEAR(Plaza()->GetCamera()->GetNode().Position().y, eye.y, 0.01f);
}

// The replacement is fetched from the server, so its reply may find the list changed. In the first
// half it comes in time and 50004 takes the last place; in the second 50004 is itself blocked, and
// the reply is held until a refresh is over.
TEST_F(Radar, ReplacesABlockedStrangerButNotOneThatHasLeftTheList) {
  Enter();
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the strangers");
  Invoke("StatePlazaNativeBridge.BlockFriend", {int64_t{50003}});
  StepUntil([] { return Shown(50004); }, "the replacement");
  EXPECT_THAT(PlayerModel::UidList, ElementsAre(50001, 50002, 50004));
  EXPECT_THAT(ArgumentsOf("StatePost.updatePlazaRadarLoad"), ElementsAre(R"(["[50001,50002,50004]"])"));

  // The reply comes after a refresh has changed the list.
  faults.Hold("Gateway.FriendRadar_PullNewUserV3");
  Invoke("StatePlazaNativeBridge.BlockFriend", {int64_t{50004}});
  Enter(true);
  StepUntil([this] { return Calls(FOUND).size() == 2; }, "the new strangers");
  const std::vector<uint64_t> listed = PlayerModel::UidList;
  faults.Restore("Gateway.FriendRadar_PullNewUserV3");
  Wait(2);
  EXPECT_EQ(PlayerModel::UidList, listed);
  EXPECT_THAT(Calls("StatePost.updatePlazaRadarLoad"), SizeIs(1));
}

TEST_F(Radar, ARefusedSearchShowsTheServersMessageForItsCodeAloneAndFindsNobody) {
  faults.Fail(RECOMMEND, {RadarFailureCode(), "雷达休息中"}, 1);
  Enter();
  EXPECT_EQ(AwaitCall("CommonUI.showToast").ArgumentText(), R"(["雷达休息中"])");
  EXPECT_THAT(ArgumentsOf(FOUND), ElementsAre(R"(["[]"])")) << "the friends that went are not what was found";
  EXPECT_EQ(EffectsAlive(), 0u);
  Exit();
  StepUntil([] { return Plaza()->PlayerDict().size() == 10; }, "the friends back");

  // One above the code whose message is shown, and with another text, so a toast for just any
  // failure would raise the count to 2.
  faults.Fail(RECOMMEND, {RadarFailureCode() + 1, "别的"}, 1);
  Enter();
  StepUntil([this] { return Calls(FOUND).size() == 2; }, "the second search's end");
  EXPECT_THAT(Calls("CommonUI.showToast"), SizeIs(1)) << "another code shows nothing";
}

// Radar mode is kept in static fields, which outlive the scene, so the close itself has to end it;
// otherwise the next visit would start among strangers.
TEST_F(Radar, AClosedPlazaOpensOnTheFriends) {
  Enter();
  StepUntil([this] { return Calls(FOUND).size() == 1; }, "the strangers");
  CloseScene(SCENE);
  EXPECT_FALSE(PlayerModel::IsRadar);
  OpenPlaza();
  StepUntil([] { return Plaza()->PlayerDict().size() == 10; }, "the friends");
  EXPECT_FALSE(PlayerModel::IsRadar);
}

}  // namespace
}  // namespace Kivo
