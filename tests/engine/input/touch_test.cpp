/*
 * Reports raw touches and keys, then runs frames and compares the touches seen in each as text.
 * Reports wait in a queue, and a frame takes as many as it can without hiding a phase of a finger.
 * The order of reports therefore matters, while their number may differ from the number of frames.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/format.h"
#include "tests/engine/input/fingers.h"

namespace Velmor {
namespace {

using enum TouchPhase;

class Touches : public testing::Test {
protected:
  /// Runs a frame and describes its touches.
  std::string Next() {
    world.Frame(Fingers::FRAME);
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      text += Format("[{0} {1} {2},{3} by {4},{5}]", touch.finger, touch.phase, touch.position.x, touch.position.y,
                     touch.delta.x, touch.delta.y);
    }
    return text;
  }

  World world;
};

// The two moves merge into one, whose delta spans both: from 10,20 to 18,24 is 8,4.
TEST_F(Touches, AGestureWithinOneFrameIsSeenPhaseByPhase) {
  Fingers::Report(Began, {10, 20});
  Fingers::Report(Moved, {15, 20});
  Fingers::Report(Moved, {18, 24});
  Fingers::Report(Ended, {18, 24});
  EXPECT_EQ(Next(), "[0 Began 10,20 by 0,0]");
  EXPECT_EQ(Next(), "[0 Moved 18,24 by 8,4]");
  EXPECT_EQ(Next(), "[0 Ended 18,24 by 0,0]");
  EXPECT_EQ(Next(), "");
}

TEST_F(Touches, AKeyPressCountsForTheNextFrameAlone) {
  Input::ReportKey(Key::Space);
  EXPECT_FALSE(Input::WasPressed(Key::Space));
  Next();
  EXPECT_TRUE(Input::WasPressed(Key::Space));
  Next();
  EXPECT_FALSE(Input::WasPressed(Key::Space));

  // Behind a touch that has to wait, it waits too, and keeps its order.
  Fingers::Report(Began, {10, 20});
  // Began fills the coming frame for this finger, so Ended is held back for the one after, and the
  // key behind it as well.
  Fingers::Report(Ended, {10, 20});
  Input::ReportKey(Key::Space);
  Next();
  EXPECT_FALSE(Input::WasPressed(Key::Space));
  Next();
  EXPECT_TRUE(Input::WasPressed(Key::Space));
}

TEST_F(Touches, TheOldestFingerComesFirst) {
  Fingers::Report(Began, {1, 1}, 7);
  Fingers::Report(Began, {2, 2}, 3);
  Next();
  Fingers::Report(Moved, {1, 1}, 7);
  Fingers::Report(Moved, {4, 2}, 3);
  // Order follows who touched first, not the finger's number. A move to the same place reads as
  // Stationary.
  EXPECT_EQ(Next(), "[7 Stationary 1,1 by 0,0][3 Moved 4,2 by 2,0]");
}

TEST_F(Touches, SurvivesAConfusedHost) {
  Fingers::Report(Moved, {1, 1});
  Fingers::Report(Ended, {1, 1});
  Fingers::Report(Began, {NAN, 1});
  EXPECT_EQ(Next(), "");
  Fingers::Report(Began, {1, 1});
  // A second Began for a finger that is down first cancels the old touch where it was, then starts
  // the new one a frame later.
  Fingers::Report(Began, {5, 5});
  EXPECT_EQ(Next(), "[0 Began 1,1 by 0,0]");
  EXPECT_EQ(Next(), "[0 Cancelled 1,1 by 0,0]");
  EXPECT_EQ(Next(), "[0 Began 5,5 by 0,0]");
}

TEST_F(Touches, PositionsAreInThePicturesPixelsFromTheBottom) {
  Screen::Current().SetResolution(375, 667);
  // The host counts from the top of the view. Halved to the picture's size this is 50,167, and 667
  // - 167 = 500 from the bottom.
  Input::ReportTouch(0, Began, 100, 334);
  EXPECT_EQ(Next(), "[0 Began 50,500 by 0,0]");
}

}  // namespace
}  // namespace Velmor
