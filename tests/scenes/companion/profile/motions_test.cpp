/*
 * Checks which motion an avatar plays as the host pulls, zooms and flicks the page, and how it
 * reacts to touches. Slow pulls set the progress of a transition directly, while a zoom from rest
 * plays it whole, so the order and timing of the messages matter as much as their values. Motions
 * are recognised by their ids, read from the animator or, for the resting cycle, from the log.
 */
#include "tests/scenes/companion/profile/profile_test.h"

namespace Kivo {
namespace {

using Standin::Point;
using testing::ElementsAre;
using testing::SizeIs;

// A woman's.
constexpr int ZOOM_IN = 100179;
constexpr int IDLE = 100181;
constexpr int CASUAL = 100183;
constexpr int IDLE_TO_LYING = 100185;
constexpr int LYING_TO_IDLE = 100187;
// The id follows this text at the end of the line, where Fills reads it.
constexpr char FILL_LOG[] = "_gRole.GetGender() is Female, play fill animation id: ";

class ProfileMoves : public ProfileTest {
protected:
  static int Motion() { return Avatar()->animator->CurrentAnimationId(); }
  static float Progress() { return Avatar()->GetNode().FindComponent<Animator>()->NormalizedTime(); }
  /// Signed, in degrees.
  static float Turn() {
    // Wrapping gives 0 to 360, so a small turn the other way would look large: 300 becomes -60.
    const float turn = Wrap(Avatar()->GetNode().Euler().y, 360);
    return turn > 180 ? turn - 360 : turn;
  }

  void AwaitMotion(int id) {
    StepUntil([id] { return Motion() == id; }, Format("motion {0}", id), 30);
  }

  /// The first `count` idle and casual motions that have been started.
  std::vector<int> Fills(size_t count) {
    // Stepping ends in the first frame with enough lines, so the list holds no later motions
    // unless several start in one frame.
    StepUntil([&] { return Logged(FILL_LOG).size() >= count; });
    std::vector<int> ids;
    for (const auto& line : Logged(FILL_LOG)) {
      // The part cut off begins with the space, which std::stoi skips.
      ids.push_back(std::stoi(line.message.substr(line.message.rfind(' '))));
    }
    return ids;
  }
};

TEST_F(ProfileMoves, FollowsThreeIdlesWithACasualMotion) {
  Show(HER);
  Wait(0.5f);
  Tell("SetUIHeight", {REST});  // Restarts nothing.
  // A restart by the repeated height would show as an additional idle at the front.
  EXPECT_THAT(Fills(8), ElementsAre(IDLE, IDLE, IDLE, CASUAL, IDLE, IDLE, IDLE, CASUAL));
}

TEST_F(ProfileMoves, ScrubsTheTransitionAsFarAsThePageIsPulled) {
  Show(HER);
  for (const float pull : {0.25f, 0.75f}) {
    // The transition spans a band of 0.1 above REST, so a quarter of it, REST + 0.025, must give a
    // progress of 0.25. The wait shows that the pose is held and does not run on.
    Tell("SetUIHeight", {REST + pull * 0.1f});
    Wait(1);
    EXPECT_EQ(Motion(), LYING_TO_IDLE);
    EXPECT_NEAR(Progress(), pull, 1e-3);
  }

  Tell("ZoomAvatar", {true});
  EXPECT_NEAR(Progress(), 0.75f, 1e-3) << "a zoom after a slow pull plays nothing";
  Tell("SetUIHeight", {1.0f});
  Wait(10);
  EXPECT_EQ(Motion(), ZOOM_IN);

  // On the way down progress counts from the top of the band: 1 - 0.07 / 0.1 = 0.3.
  Tell("SetUIHeight", {REST + 0.07f});
  Wait(1);
  EXPECT_EQ(Motion(), IDLE_TO_LYING);
  EXPECT_NEAR(Progress(), 0.3f, 1e-3);

  Tell("ZoomAvatar", {false});
  Tell("SetUIHeight", {REST});
  EXPECT_EQ(Motion(), IDLE);
  AwaitMotion(CASUAL);
}

TEST_F(ProfileMoves, ComesToRestAfterAQuickPullBeyondTheBand) {
  Show(HER);
  // One frame each inside the band, beyond it and back at rest. The transition begun on the way
  // must not linger.
  for (const float pull : {0.08f, 0.2f, 0.0f}) {
    Tell("SetUIHeight", {REST + pull});
    Step();
  }
  EXPECT_EQ(Motion(), IDLE);
}

TEST_F(ProfileMoves, PlaysTheWholeTransitionsForFlicks) {
  Show(HER);
  Wait(1);
  Tell("ZoomAvatar", {true});
  // The zoom came first and from rest, so its transition is already playing when the height
  // arrives, and the zoomed motion has to wait for its end.
  Tell("SetUIHeight", {1.0f});
  EXPECT_EQ(Motion(), LYING_TO_IDLE) << "the height does not interrupt it";
  AwaitMotion(ZOOM_IN);

  Wait(1);
  Tell("ZoomAvatar", {false});
  Tell("SetUIHeight", {REST});
  EXPECT_EQ(Motion(), IDLE_TO_LYING);
  AwaitMotion(IDLE);
  AwaitMotion(CASUAL);

  Tell("ZoomAvatar", {true});
  // The step marks the zoom as one that follows the page, so the height now takes effect at once.
  Tell("ZoomAvatarStep", {1.0f, 0.1f});
  Tell("SetUIHeight", {1.0f});
  EXPECT_EQ(Motion(), ZOOM_IN) << "after a step it does";
}

TEST_F(ProfileMoves, TellsTheHostOfTapsAndTurnsTheAvatarByDrags) {
  Show(HER);
  Wait(10);  // A reset reaches further the longer the app has run.
  Tap(Point{500, 300});
  EXPECT_THAT(Calls("UserCenterModule.onTapEvent"), SizeIs(1));

  Drag(Point{500, 300}, Point{420, 300});
  // The count is still that of the tap: a drag must not be reported as one.
  EXPECT_THAT(Calls("UserCenterModule.onTapEvent"), SizeIs(1));
  EXPECT_GT(Turn(), 30);
  Tell("ResetAvatarRotate");
  Step();
  EXPECT_NEAR(Turn(), 0, 0.1);

  Tell("ZoomAvatar", {true});
  Drag(Point{420, 300}, Point{500, 300});
  EXPECT_LT(Turn(), -30);
  // Leaving the zoom turns the avatar back by itself, without ResetAvatarRotate.
  Tell("ZoomAvatar", {false});
  Step();
  EXPECT_NEAR(Turn(), 0, 0.1);
}

}  // namespace
}  // namespace Kivo
