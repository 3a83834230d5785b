// The plaza behind another scene: what comes to it while a page of the host's covers it is kept, and the plaza, shown
// again, shows what it would have shown had it never been covered. Each test covers it as the host does, by opening
// a scene over it and closing that again.
#include <span>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/json_value.h"
#include "engine/render/light.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/look/gradient_backgournd_persp.h"
#include "scenes/plaza/mascot/ai_role_controller.h"
#include "scenes/plaza/mascot/npc_controller.h"
#include "standin/host/node_finder.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using FocusState = GestureRecognizerPersp::FocusState;
using testing::SizeIs;
using Velmor::Json;

constexpr char PAGE[] = "AvatarShotScene";

class CoveredPlaza : public PlazaTest {
protected:
  void Cover() { OpenScene(PAGE); }
  void Uncover() { CloseScene(PAGE); }

  static bool IsLoaded(uint64_t uid) { return Player(uid) && Player(uid)->GetLoadType() == LoadType::Loaded; }
};

// An AI character's model on its way when the page came: made again when the plaza is shown, in the plaza, and not
// in the page that is closing, which would take it along. The host closes the page from the page, or first comes back
// to the plaza with LoadScene.
class CoveredAIRole : public CoveredPlaza, public testing::WithParamInterface<bool> {};

TEST_P(CoveredAIRole, AModelOnItsWayIsMadeInThePlazaWhenThePlazaIsShownAgain) {
  constexpr uint64_t AI = 30003;
  servers.states->Change(AI, Json(Json::Object{{"nickname", "星星机器人"}, {"identity", 2}, {"model", 100002}}));
  faults.Hold("*/avatar100002");
  Start();
  OpenPlaza();
  const auto ai = [] { return Player(AI) ? Player(AI)->GetNode().GetComponent<AIRoleController>() : nullptr; };
  StepUntil([&] { return static_cast<bool>(ai()); }, "the AI character");
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(AI)}));
  StepUntil([&] { return ai()->GetLoadType() == LoadType::Loading; }, "the model to load");

  Cover();
  Step(5);
  if (GetParam()) OpenScene(SCENE);
  Uncover();
  faults.Restore();
  StepUntil([] { return IsLoaded(AI); }, "the model");
  Wait(1);
  ASSERT_TRUE(ai()->ExternalNpc());
  EXPECT_EQ(ai()->ExternalNpc()->GetNode().Parent().Get(), &ai()->GetNode());
  EXPECT_TRUE(ai()->ExternalNpc()->GetNode().IsActive());
  EXPECT_EQ(ai()->GetNode().GetScene()->Name(), SCENE);
}

INSTANTIATE_TEST_SUITE_P(ClosingThePage, CoveredAIRole, testing::Bool());

// The mascot's model on its way when the page came: its load starts again when the plaza is shown, and the one cut
// short makes no second model.
TEST_F(CoveredPlaza, TheMascotsModelOnItsWayIsMadeOnceWhenThePlazaIsShownAgain) {
  constexpr uint64_t MASCOT = 30001;
  servers.states->Change(MASCOT, Json(Json::Object{{"nickname", "图维克"}, {"identity", 1}, {"model", 100003}}));
  faults.Hold("/ue-resource/Android/10100003/*");
  Start();
  OpenPlaza();
  StepUntil([] { return static_cast<bool>(Plaza()->NpcPlayer()); }, "the mascot");
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(MASCOT)}));
  StepUntil([] { return Plaza()->NpcPlayer()->GetLoadType() == LoadType::Loading; }, "the model to load");

  Cover();
  faults.Restore();
  Step(5);
  Uncover();
  StepUntil([] { return IsLoaded(MASCOT); }, "the model");
  Wait(1);
  EXPECT_THAT(Plaza()->NpcPlayer()->GetNode().FindComponents<Animator>(Inactive::Include), SizeIs(1));
  EXPECT_EQ(Plaza()->NpcPlayer()->GetLoadType(), LoadType::Loaded);
}

// The radar's exit narrows the view half a second later, and the host's way back from a close-up flies the camera
// back: each is a camera sequence that may begin while a page covers the plaza.
TEST_F(CoveredPlaza, CameraSequencesBegunBehindAPageRunWhenThePlazaIsShownAgain) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<GestureRecognizerPersp> gestures = Plaza()->gestureRecognizerPersp;

  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.EnterRadar", {false}));
  StepUntil([this] { return !Calls("StatePost.plazaRadarLoadAnimOver").empty(); }, "the strangers");
  Wait(3);
  ASSERT_FLOAT_EQ(gestures->GetRadarCameraFOV(), GestureRecognizerPersp::RadarFieldOfView);
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.ExitRadar"));
  Cover();
  Wait(1);
  Uncover();
  StepUntil([] { return Plaza()->PlayerDict().size() == 10; }, "the friends back");
  Wait(1);
  EXPECT_FLOAT_EQ(gestures->GetRadarCameraFOV(), GestureRecognizerPersp::FarFieldOfView);
  EXPECT_FLOAT_EQ(Plaza()->GetCamera()->fieldOfView, GestureRecognizerPersp::FarFieldOfView);
  UntilAllLoaded();

  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(1.2f);
  ASSERT_EQ(Plaza()->GetCurrentFocusState(), FocusState::Focused);
  Cover();
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Uncover();
  Wait(1.2f);
  EXPECT_EQ(Plaza()->GetCurrentFocusState(), FocusState::None);
  EXPECT_TRUE(gestures->CameraManager->FarCamera->GetNode().IsActive());
}

// The host places the close-up of the friend whom the user tapped while a page covers the plaza: the plaza, back,
// flies to the close-up, and back from it the far view stands over the friend again.
TEST_F(CoveredPlaza, ACloseUpPlacedBehindAPageIsFlownOnceThePlazaIsBack) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
  Cover();
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(1.2f);
  Uncover();
  Wait(1.2f);
  EXPECT_EQ(Plaza()->GetCurrentFocusState(), FocusState::Focused);
  EXPECT_FALSE(Plaza()->gestureRecognizerPersp->CameraManager->FarCamera->GetNode().IsActive());

  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Wait(1.2f);
  EXPECT_EQ(Plaza()->GetCurrentFocusState(), FocusState::None);
  const Vec3 farTarget = Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform->Position();
  EXPECT_NEAR(farTarget.x, Player(20002)->originalPosition.x, 1e-4f);
}

// The host's PositionPlayer glides the camera to the mascot, out of view at first, and a page covers the plaza before
// the glide ends: shown again, the plaza has the mascot in view with its pill, as it would have without the page.
TEST_F(CoveredPlaza, AGlideThatAPageCutsIntoBringsItsCharacterIntoViewOnceThePlazaIsBack) {
  constexpr uint64_t MASCOT = 30001;
  constexpr char PILL[] = "30001/Canvas/MascotState/Small/Pill";
  servers.states->Change(MASCOT, Json(Json::Object{{"nickname", "图维克"}, {"identity", 1}, {"model", 100003}}));
  Start();
  OpenPlaza();
  StepUntil([] { return static_cast<bool>(Plaza()->NpcPlayer()); }, "the mascot");
  Wait(5);
  ASSERT_FALSE(Standin::FindOnScreen(PILL));
  const Node& farTarget = *Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform;
  // Nothing else brings the view up to date: the friends' list, which the plaza asks for again when it is shown, does
  // not come.
  faults.Hold("Gateway.State_QuerySortedAllFriends");

  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(MASCOT)}));
  Cover();
  Wait(3);
  Uncover();
  Wait(3);
  EXPECT_TRUE(NearlyEqual(farTarget.Position(), Plaza()->NpcPlayer()->originalPosition));
  EXPECT_TRUE(Plaza()->NpcPlayer()->GetNode().IsActive());
  EXPECT_TRUE(Standin::FindOnScreen(PILL));
  faults.Restore();
}

// On a first visit nothing loads before the user's own avatar. Its build failed, and the page came within the second
// before the retry.
TEST_F(CoveredPlaza, AFailedOwnAvatarCoveredBeforeItsRetryIsBuiltAndTheOthersFollow) {
  Start();
  faults.Fail("*/avatar9*");
  Tolerate("*");
  OpenScene(SCENE);
  StepUntil(
      [] { return Player(USER) && Player(USER)->serverStateData && Player(USER)->GetLoadType() == LoadType::None; },
      "the failure", 3600);
  ASSERT_TRUE(Plaza()->statePlazaLoad->IsHoldingForOwnAvatar());
  faults.Restore();
  Cover();
  Wait(2);
  Uncover();
  StepUntil([] { return Plaza()->SelfRoleFinish(); }, "the user's own avatar", 60);
  UntilAllLoaded();
}

// A character out of view was never active, and so never hears OnDestroy: the load place that it builds in is freed
// all the same when it goes.
TEST_F(CoveredPlaza, ACharacterNeverShownFreesItsLoadPlaceWhenItGoesMidBuild) {
  servers.states->Crowd(30);
  Start();
  Preferences::SetInt("FirstLoadAvatar", 2);
  OpenPlaza();
  UntilAllLoaded();
  std::vector<uint64_t> unseen;
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    if (!player->GetNode().IsActive() && uid != USER && unseen.size() < 5) unseen.push_back(uid);
  }
  ASSERT_THAT(unseen, SizeIs(5));
  // A new top, which is on its way meanwhile, sets each building in a place of the load queue's four.
  faults.Hold("*/avatar9201");
  const auto redress = [&](std::span<const uint64_t> uids) {
    for (const uint64_t uid : uids) {
      servers.avatars->AvatarOf(uid).add_dresses()->set_part_id(9201);
      for (std::string& body : servers.states->Change(uid, Json(Json::Object{{"outfitOf", uid}}))) {
        Push(3842, 4, std::move(body));
      }
    }
    StepUntil(
        [&] {
          return std::ranges::all_of(uids,
                                     [](uint64_t uid) { return Player(uid)->GetLoadType() == LoadType::Loading; });
        },
        "the new outfits' builds");
    ASSERT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), static_cast<int>(uids.size()));
  };

  // The host blocks one meanwhile.
  redress(std::span(unseen).first(1));
  Invoke("StatePlazaNativeBridge.BlockFriend", {static_cast<int64_t>(unseen[0])});
  Step(2);
  EXPECT_FALSE(Player(unseen[0]));
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 0);

  // Radar mode takes four off the plaza, and the strangers load in their places.
  redress(std::span(unseen).subspan(1));
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.EnterRadar", {false}));
  StepUntil([this] { return !Calls("StatePost.plazaRadarLoadAnimOver").empty(); }, "the strangers");
  faults.Restore();
  UntilAllLoaded();
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 0);
}

float ShadowStrength() { return GradientBackgourndPersp::Instance()->mainLight->shadowStrength; }
Color SunColor() { return GradientBackgourndPersp::Instance()->mainLight->color; }

// A phase or a shadow that is changing when the app pauses, or a page covers the plaza, and an hour later when it
// comes back: the plaza shows that hour's look, which no animation of the change overwrites.
TEST_F(CoveredPlaza, APhaseOrShadowChangeCutShortLeavesTheLookOfTheHourItComesBackAt) {
  struct Case {
    const char* what;
    int changesAt;  // o'clock
    int backAt;
    bool paused;  // Or covered.
  };
  const Case cases[] = {
      {"sunset, paused", 17, 21, true},
      {"sunset, covered", 17, 21, false},
      {"the night's first shadow, paused", 20, 23, true},
      {"the night's first shadow, covered", 20, 23, false},
  };
  Start();
  OpenPlaza();
  for (const Case& c : cases) {
    SetHour(c.changesAt - 1, 59);
    Pause(true);
    Pause(false);
    StepUntil([&] { return WallClock::LocalNow().hour == c.changesAt; }, c.what);
    Wait(1);
    c.paused ? Pause(true) : Cover();
    SetHour(c.backAt, 30);
    c.paused ? Pause(false) : Uncover();
    Wait(5);
    const Color color = SunColor();
    const float shadow = ShadowStrength();
    const float alpha = GradientBackgourndPersp::Instance()->AlphaNum();
    EXPECT_FLOAT_EQ(alpha, GradientBackgourndPersp::ShadowAt(c.backAt)) << c.what;
    // Settled again from the clock, with nothing under way: the same look.
    Pause(true);
    Pause(false);
    Step();
    EXPECT_EQ(SunColor(), color) << c.what;
    EXPECT_FLOAT_EQ(ShadowStrength(), shadow) << c.what;
    EXPECT_FLOAT_EQ(GradientBackgourndPersp::Instance()->AlphaNum(), alpha) << c.what;
  }
}

// Time away, hidden or paused or both, counts once towards the next refresh of the states, and nothing is asked for
// while the plaza is away.
TEST_F(CoveredPlaza, TimeHiddenOrPausedCountsOnceTowardsTheRefresh) {
  struct Case {
    const char* what;
    const char* steps;  // Cover, Uncover, Pause, Resume: 30 s apart, 90 s away in all.
  };
  const Case cases[] = {
      {"hidden, and paused meanwhile", "cpru"},
      {"hidden, and shown while paused", "cpur"},
      {"paused, and hidden meanwhile", "pcru"},
      {"paused, hidden, shown, resumed", "pcur"},
  };
  Start();
  OpenPlaza();
  UntilAllLoaded();
  for (const Case& c : cases) {
    const size_t before = PagesAsked().size();
    StepUntil([&] { return PagesAsked().size() > before; }, "a refresh", 400);
    Wait(1);
    const size_t pages = PagesAsked().size();
    for (const char* step = c.steps; *step; ++step) {
      if (step != c.steps) Wait(30);
      switch (*step) {
        case 'c': Cover(); break;
        case 'u': Uncover(); break;
        default: Pause(*step == 'p');
      }
    }
    // 300 s less the 90 away.
    Wait(205);
    EXPECT_THAT(PagesAsked(), SizeIs(pages)) << c.what;
    Wait(10);
    EXPECT_THAT(PagesAsked(), SizeIs(pages + 2)) << c.what;
  }
}

}  // namespace
}  // namespace Kivo
