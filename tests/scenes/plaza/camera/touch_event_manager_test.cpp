#include "scenes/plaza/camera/touch_event_manager.h"

#include "tests/scenes/plaza/camera/plaza_camera_test.h"

namespace Kivo {
namespace {

using namespace testing;

/// What the touch reader of the stage raises, as text.
class TouchReader : public PlazaCameraTest {
protected:
  void SetUp() override {
    PlazaCameraTest::SetUp();
    reader = Scenes::FindComponent<TouchEventManager>();
    reader->OnMoveEvent.Add([this](Vec2 delta) { raised.push_back(Format("move {0:0},{1:0}", delta.x, delta.y)); });
    reader->OnZoomEvent.Add([this](Vec2 center, float ratio) {
      raised.push_back(Format("zoom {0:0},{1:0} {2:0.00}", center.x, center.y, ratio));
    });
    reader->OnClickEvent.Add([this](Vec2 at) { raised.push_back(Format("click {0:0},{1:0}", at.x, at.y)); });
  }

  /// A finger down for `frames` frames, moving `by` in all, and lifted.
  std::vector<std::string> Press(int frames, Vec2 by) {
    raised.clear();
    const Vec2 from(200, 300);
    Touch(0, Engine::BEGAN, from);
    Step();
    for (int i = 1; i < frames; ++i) {
      Touch(0, Engine::MOVED, from + by * (static_cast<float>(i) / static_cast<float>(frames - 1)));
      Step();
    }
    Lift(from + by);
    std::vector<std::string> clicks;
    std::ranges::copy_if(raised, std::back_inserter(clicks), [](const std::string& e) { return e.starts_with("c"); });
    return clicks;
  }

  Velmor::Ref<TouchEventManager> reader;
  std::vector<std::string> raised;
};

TEST_F(TouchReader, ATapLiftsWithinAFifthOfASecondAndFifteenPixels) {
  EXPECT_THAT(Press(5, {0, 0}), ElementsAre("click 200,300"));   // 0.17 s
  EXPECT_THAT(Press(7, {0, 0}), IsEmpty());                      // 0.23 s
  EXPECT_THAT(Press(3, {14, 0}), ElementsAre("click 200,300"));  // Where it came down.
  EXPECT_THAT(Press(3, {9, 12}), IsEmpty());                     // 15 pixels exactly.
}

TEST_F(TouchReader, AFingerMovesByTheWayItCameAndHeldStillByNothing) {
  Touch(0, Engine::BEGAN, {100, 100});
  Step();
  EXPECT_EQ(reader->GetCurrentTouchState(), TouchState::TouchMove);
  Touch(0, Engine::MOVED, {130, 90});
  Step(3);
  Lift({130, 90});
  EXPECT_THAT(raised, ElementsAre("move -30,10", "move 0,0", "move 0,0"));
  Step();
  EXPECT_EQ(reader->GetCurrentTouchState(), TouchState::None);
  EXPECT_EQ(reader->GetLastTouchState(), TouchState::TouchMove);
}

TEST_F(TouchReader, APinchStepsByTheRatioOfDistancesWithinBounds) {
  Touch(0, Engine::BEGAN, {100, 400});
  Touch(1, Engine::BEGAN, {200, 400});
  Step();  // Only the distance is taken.
  EXPECT_EQ(reader->GetCurrentTouchState(), TouchState::PinchZoom);
  Touch(0, Engine::MOVED, {90, 400});
  Touch(1, Engine::MOVED, {210, 400});
  Step();  // Recorded first, since a finger came down.
  Touch(0, Engine::MOVED, {60, 400});
  Touch(1, Engine::MOVED, {240, 400});
  Step();  // 180 over 120; the second touch of the frame finds the distance unchanged.
  Touch(0, Engine::MOVED, {-200, 400});
  Touch(1, Engine::MOVED, {500, 400});
  Step();  // 700 over 180, at most 2.
  Touch(0, Engine::MOVED, {140, 400});
  Touch(1, Engine::MOVED, {160, 400});
  Step();  // 20 over 700, at least a half.
  EXPECT_THAT(raised, ElementsAre("zoom 150,400 1.00", "zoom 150,400 1.50", "zoom 150,400 1.00", "zoom 150,400 2.00",
                                  "zoom 150,400 1.00", "zoom 150,400 0.50", "zoom 150,400 1.00"));

  // The finger that stays first records where it is, and then moves.
  raised.clear();
  Lift({160, 400}, 1);
  Touch(0, Engine::MOVED, {150, 420});
  Step();
  Touch(0, Engine::MOVED, {150, 450});
  Step();
  EXPECT_THAT(raised, ElementsAre("zoom 150,400 1.00", "move 0,-30"));
}

TEST_F(TouchReader, OnlyTheFirstFingerTaps) {
  raised.clear();
  Touch(0, Engine::BEGAN, {100, 100});
  Touch(1, Engine::BEGAN, {300, 100});
  Step();
  Lift({300, 100}, 1);  // Not the first finger: no tap, and the first one's chance stays.
  Lift({100, 100});
  EXPECT_THAT(raised, Contains("click 100,100"));
  EXPECT_THAT(raised, Not(Contains("click 300,100")));

  // A second finger lifted first while the first one stays down long keeps nothing.
  raised.clear();
  Touch(0, Engine::BEGAN, {100, 100});
  Step();
  Touch(1, Engine::BEGAN, {300, 100});
  Step(7);
  Lift({300, 100}, 1);
  Lift({100, 100});
  EXPECT_THAT(raised, Not(Contains(StartsWith("click"))));
}

}  // namespace
}  // namespace Kivo
