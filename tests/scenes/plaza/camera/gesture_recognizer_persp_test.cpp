#include "scenes/plaza/camera/gesture_recognizer_persp.h"

#include <array>

#include "tests/scenes/plaza/camera/plaza_camera_test.h"

namespace Kivo {
namespace {

using namespace testing;
using FocusState = GestureRecognizerPersp::FocusState;

class Gestures : public PlazaCameraTest {
protected:
  void SetUp() override {
    PlazaCameraTest::SetUp();
    gestures->SetPlayerPositionList(WIDE, static_cast<int>(WIDE.size()));
  }

  /// The events, each with how many times it came in a row.
  std::string Runs() const {
    std::string text;
    for (size_t i = 0; i < events.size();) {
      size_t end = i;
      while (end < events.size() && events[end] == events[i]) ++end;
      text += Format("{0}{1} ", events[i], end - i > 1 ? Format("x{0}", end - i) : "");
      i = end;
    }
    return text;
  }

  /// A border of ±12 both ways, which holds the camera too.
  static constexpr std::array<Vec3, 5> WIDE{{{0, 0, 0}, {-12, 0, -12}, {12, 0, 12}, {-12, 0, 12}, {12, 0, -12}}};
  /// A border of ±1.5 across and ±1 deep; the camera stands outside it.
  static constexpr std::array<Vec3, 3> NARROW{{{0, 0, 0}, {-1.5f, 0, -1}, {1.5f, 0, 1}}};
};

TEST_F(Gestures, ADragPansAgainstTheFingerAndGlidesOnAfterTheLift) {
  Pull(Middle(), Middle() - Vec2(0, 60), 6);
  const float atLift = Far().z;
  EXPECT_LT(atLift, 0);  // The finger went down the screen; the view goes back.
  EXPECT_THAT(events, Each(Eq("Moving")));
  Lift(Middle() - Vec2(0, 60));
  Settle();

  // Each step aims 10 pixels on, 10 × 1624 / 1334 × 0.2 units, from where the target then stood.
  const float lastStep = 10 * (1624.0f / 1334) * 0.2f;
  EXPECT_LT(Far().z, atLift - 1);
  EXPECT_LT(Far().z, atLift - lastStep + GestureRecognizerPersp::ArrivedTargetDistance + 0.2f);
  EXPECT_EQ(Far().x, 0);
  EXPECT_EQ(Count("End"), 1);
  Step();
  EXPECT_TRUE(NearlyEqual(Eye(), Far() + FOLLOW_OFFSET));
}

TEST_F(Gestures, APixelCountsHalfWhileTheCameraIsOutsideTheBorder) {
  const auto firstStep = [this] {
    gestures->DoLocalAction({0, 0, 0}, true);
    Pull(Middle(), Middle() - Vec2(100, 0), 1);
    const float x = Far().x;
    Lift(Middle() - Vec2(100, 0));
    Settle();
    return x;
  };
  const float inside = firstStep();
  // 100 pixels across, 15 units, of which the first frame goes 1.5 × 1/30.
  EXPECT_NEAR(inside, -100 * 0.15f * 1.5f / 30, 1e-4);
  gestures->SetPlayerPositionList(NARROW, 3);
  EXPECT_NEAR(firstStep(), inside / 2, 1e-4);

  // The ratios of the design screen were taken when the gestures were first enabled, and a turned screen keeps them.
  Engine::Resize(1334, 750);
  gestures->SetEnabled(false);
  gestures->SetEnabled(true);
  Step();
  gestures->SetPlayerPositionList(WIDE, 5);
  EXPECT_NEAR(firstStep(), inside, 1e-4);
}

TEST_F(Gestures, AFingerHeldStillOverTheOriginEndsEveryMoveItStarts) {
  Touch(0, Engine::BEGAN, Middle());
  Step();
  Step(3);  // Stationary: three drag steps of no length, aimed at the origin itself.
  EXPECT_EQ(Runs(), "Moving End Moving End Moving End ");
  Step(5);
  EXPECT_EQ(Far(), Vec3(0));
  Lift(Middle());
  EXPECT_EQ(Count("End"), 8);

  // Elsewhere a held finger keeps its pan running, which ends in the first frame without it.
  gestures->DoLocalAction({1, 0, 1}, true);
  events.clear();
  Touch(0, Engine::BEGAN, Middle());
  Step(8);
  EXPECT_THAT(events, Each(Eq("Moving")));
  Lift(Middle());
  Step();
  EXPECT_EQ(events.back(), "End");
  EXPECT_EQ(Count("End"), 1);
  EXPECT_TRUE(NearlyEqual(Far(), Vec3(1, 0, 1)));
}

TEST_F(Gestures, AReleaseBeyondTheBorderReturnsToItsNearestPoint) {
  gestures->SetPlayerPositionList(NARROW, 3);
  // The camera stands 7.7 behind the target, outside the border, so every pixel counts half.
  Pull(Middle(), Middle() - Vec2(500, 0), 25);
  EXPECT_LT(Far().x, -1.5f);
  Lift(Middle() - Vec2(500, 0));
  Settle();
  EXPECT_NEAR(Far().x, -1.5f, 0.01);
  EXPECT_EQ(Far().z, 0);
  EXPECT_EQ(Count("End"), 1);
}

TEST_F(Gestures, AFlingThatCrossesTheBorderBouncesBackInside) {
  gestures->SetPlayerPositionList(NARROW, 3);
  float farthest = 0;
  onStep = [&] { farthest = std::min(farthest, Far().x); };
  Pull(Middle(), Middle() - Vec2(300, 0), 3);
  EXPECT_GT(Far().x, -1.5f);
  Lift(Middle() - Vec2(300, 0));
  Settle();
  EXPECT_LT(farthest, -1.5f);
  EXPECT_GT(Far().x, -1.5f);
  EXPECT_EQ(Count("End"), 1);
}

TEST_F(Gestures, APinchWithinTheBandEndsInTheFirstFrameAfterIt) {
  const float top = Eye().y;
  EXPECT_FLOAT_EQ(gestures->GetMaxCameraHight(), top);
  EXPECT_FLOAT_EQ(gestures->GetMinCameraHight(), top - 2);

  Pinch(Middle(), 200, 240, 4);  // Apart: towards the pinch centre.
  EXPECT_LT(Eye().y, top - 0.5f);
  EXPECT_GT(Eye().y, top - 2);
  EXPECT_EQ(Count("End"), 0);
  EXPECT_EQ(Count("Zooming"), Count("Moving"));
  Step();
  EXPECT_EQ(events.back(), "End");
  const float low = Eye().y;

  Pinch(Middle(), 240, 200, 4);  // Together: away from it, back up to where it started.
  Step();
  EXPECT_NEAR(Eye().y, top, 0.05);
  EXPECT_GT(Eye().y, low);
  EXPECT_EQ(Count("End"), 2);
}

TEST_F(Gestures, APinchBeyondTheBandGoesAThirdAsFarAndEasesBack) {
  float lowest = Eye().y;
  onStep = [&] { lowest = std::min(lowest, Eye().y); };
  Pinch(Middle(), 200, 600, 8);
  EXPECT_LT(lowest, gestures->GetMinCameraHight() - 0.5f);
  // What went beyond the band went 0.3 as far: the camera is nowhere near as low as the whole pinch would take it.
  EXPECT_GT(lowest, gestures->GetMaxCameraHight() - 0.77f * 10.5f * std::log(600.0f / 250));
  Settle();
  EXPECT_GE(Eye().y, gestures->GetMinCameraHight() - GestureRecognizerPersp::ZoomThresholdDistance);
  EXPECT_EQ(Count("End"), 1);

  lowest = 100;
  float highest = 0;
  onStep = [&] { highest = std::max(highest, Eye().y); };
  Pinch(Middle(), 600, 150, 8);
  EXPECT_GT(highest, gestures->GetMaxCameraHight() + 0.5f);
  Settle();
  EXPECT_LE(Eye().y, gestures->GetMaxCameraHight() + GestureRecognizerPersp::ZoomThresholdDistance);
  EXPECT_EQ(Count("End"), 2);
}

TEST_F(Gestures, ADragSoonAfterAPinchBeyondTheBandLetsTheRubberBandFinish) {
  Pinch(Middle(), 30, 740, 14);
  ASSERT_LT(Eye().y, gestures->GetMinCameraHight() - 2);
  events.clear();
  Pull(Middle(), Middle() + Vec2(0, 40), 2);  // Within 500 ms of the last pinch step.
  Lift(Middle() + Vec2(0, 40));
  EXPECT_THAT(Logged("HandleMove(1)->return; Because: currentFocusState = None || IsCanMove=False"), SizeIs(2));
  Settle();
  EXPECT_THAT(events, Each(AnyOf("Moving", "Zooming", "End")));
  EXPECT_GE(Eye().y, gestures->GetMinCameraHight());

  // Once it has, a drag pans at the height the band gave.
  const float height = Eye().y;
  Pull(Middle(), Middle() + Vec2(0, 40), 2);
  Lift(Middle() + Vec2(0, 40));
  Settle();
  EXPECT_FLOAT_EQ(Eye().y, height);
  EXPECT_EQ(Count("End"), 2);
}

TEST_F(Gestures, ADragMoreThan500MsAfterThePinchCutsTheRubberBandShort) {
  Pinch(Middle(), 30, 740, 14);
  const float below = Eye().y;
  ASSERT_LT(below, gestures->GetMinCameraHight() - 2);
  // A sequence holds the rubber band where it is, past the drag lock.
  gestures->SetCurrentFocusState(FocusState::FocusIng);
  Wait(0.6f);
  gestures->SetCurrentFocusState(FocusState::None);
  EXPECT_EQ(Eye().y, below);
  events.clear();

  Touch(0, Engine::BEGAN, Middle());
  Step();  // One more frame of the rubber band.
  ASSERT_LT(Eye().y, gestures->GetMinCameraHight() - 1);
  Touch(0, Engine::MOVED, Middle() + Vec2(0, 60));
  Step();
  const float landed = Eye().y;
  EXPECT_GE(landed, gestures->GetMinCameraHight());
  EXPECT_LE(landed, gestures->GetMaxCameraHight());
  Lift(Middle() + Vec2(0, 60));
  Settle();
  EXPECT_FLOAT_EQ(Eye().y, landed);
  EXPECT_EQ(Count("End"), 1);
  EXPECT_THAT(Logged("HandleMove(1)"), IsEmpty());
}

TEST_F(Gestures, APinchWhileReturningToTheBorderIsRefused) {
  gestures->SetPlayerPositionList(NARROW, 3);
  Pull(Middle(), Middle() - Vec2(500, 0), 25);
  Lift(Middle() - Vec2(500, 0));
  Step();
  const float height = Eye().y;
  Pinch(Middle(), 200, 300, 3);
  EXPECT_THAT(Logged("OnZoom(1)->return; Because: isEnableGesture = True || currentFocusState=None || "
                     "isReturnBorderIng = True"),
              Not(IsEmpty()));
  EXPECT_FLOAT_EQ(Eye().y, height);
}

TEST_F(Gestures, ATapReportsWhatItHitsUnlessASequenceRuns) {
  Tap(Standin::Point{Middle().x, Middle().y});
  Tap(Standin::Point{100, 300});
  EXPECT_THAT(events, ElementsAre("Focus Friend None", "Focus Ground None"));

  gestures->SetCurrentFocusState(FocusState::Focused);
  Tap(Standin::Point{100, 300});
  gestures->SetCurrentFocusState(FocusState::FocusIng);
  Tap(Standin::Point{100, 300});
  EXPECT_THAT(events, ElementsAre("Focus Friend None", "Focus Ground None", "Focus Ground Focused"));
  EXPECT_THAT(Logged("OnClick(4)->return; Because: isEnableGesture = True || currentFocusState=FocusIng"), SizeIs(1));
}

TEST_F(Gestures, ATapOnNothingLeavesAPanAlone) {
  for (const char* box : {"Ground", "Friend"}) Scenes::FindNode(box)->GetComponent<BoxCollider>()->SetEnabled(false);
  gestures->DoLocalAction({0, 0, 4}, true);
  Pull(Middle(), Middle() - Vec2(0, 100), 3);
  Lift(Middle() - Vec2(0, 100));
  const int ends = Count("End");
  Tap(Standin::Point{Middle().x, Middle().y});
  Step();
  EXPECT_EQ(Count("End"), ends);
  EXPECT_EQ(events.back(), "Moving");
  Settle();
}

TEST_F(Gestures, ScriptedMovesCutOrGlideAndADragStopsAGlide) {
  gestures->DoLocalAction({3, 0, 4}, true);
  EXPECT_THAT(events, ElementsAre("Moving", "End"));
  EXPECT_EQ(Far(), Vec3(3, 0, 4));
  Step();
  EXPECT_TRUE(NearlyEqual(Eye(), Vec3(3, 0, 4) + FOLLOW_OFFSET));

  events.clear();
  gestures->DoLocalAction({-2, 0, 1}, false);
  Wait(0.5f);
  EXPECT_THAT(events, Each(Eq("Moving")));
  Wait(0.4f);
  EXPECT_EQ(events.back(), "End");
  EXPECT_EQ(Count("End"), 1);
  EXPECT_EQ(Far(), Vec3(-2, 0, 1));

  // Gestures off: the glide goes on, the drag does not start.
  events.clear();
  gestures->DoLocalAction({0, 0, 0}, false);
  gestures->SetEnable(false);
  Pull(Middle(), Middle() - Vec2(0, 100), 2);
  Lift(Middle() - Vec2(0, 100));
  EXPECT_THAT(Logged("OnMove(1)->return; Because: isEnableGesture = False"), SizeIs(2));
  Wait(0.8f);
  EXPECT_EQ(Far(), Vec3(0));
  EXPECT_EQ(Count("End"), 1);

  events.clear();
  gestures->SetEnable(true);
  gestures->DoLocalAction({5, 0, 5}, false);
  Wait(0.2f);
  Pull(Middle(), Middle() + Vec2(0, 30), 2);
  EXPECT_THAT(Logged("InterruptLocalAction()"), SizeIs(1));
  Lift(Middle() + Vec2(0, 30));
  Settle();
  EXPECT_EQ(Count("End"), 1);  // The pan's; the glide ended without one.
  EXPECT_LT(Far().x, 4);
}

TEST_F(Gestures, TheBorderSpansTheCountedSlotsThatThereAre) {
  // Three slots counted as 300 characters: the three, and no margin.
  gestures->SetPlayerPositionList(NARROW, 300);
  EXPECT_EQ(gestures->playerBottomLeftCorner, Vec3(-1.5f, 0, -1));
  EXPECT_EQ(gestures->playerTopRightCorner, Vec3(1.5f, 0, 1));
  EXPECT_EQ(gestures->GetCameraBorder().bottomLeftCorner, Vec3(-1.5f, 0, -1));
  EXPECT_EQ(gestures->GetCameraBorder().topRightCorner, Vec3(1.5f, 0, 1));

  // Beyond ten the border is a unit narrower and seven shorter than the slots' box, and centred on the origin.
  std::vector<Vec3> eleven(WIDE.begin(), WIDE.end());
  for (int i = 0; i < 6; ++i) eleven.emplace_back(i + 2, 0, 14 - i);
  gestures->SetPlayerPositionList(eleven, 11);
  EXPECT_EQ(gestures->playerCenterPosition, Vec3(0, 0, 1));
  EXPECT_EQ(gestures->GetCameraBorder().bottomLeftCorner, Vec3(-11.5f, 0, -9.5f));
  EXPECT_EQ(gestures->GetCameraBorder().topRightCorner, Vec3(11.5f, 0, 9.5f));
  gestures->SetPlayerPositionList(eleven, 10);
  EXPECT_EQ(gestures->GetCameraBorder().topRightCorner, Vec3(12, 0, 13));

  // No slots: nothing changes.
  gestures->SetPlayerPositionList({}, 3);
  EXPECT_EQ(gestures->GetCameraBorder().topRightCorner, Vec3(12, 0, 13));
}

}  // namespace
}  // namespace Kivo
