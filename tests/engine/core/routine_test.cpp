/*
 * Runs coroutines, timed calls and events against a stepped world and compares what they noted
 * with the frames in which it should happen. Starting a routine runs it to its first wait, and
 * later Step calls carry it on. Noted() empties the journal, so one check does not see what an
 * earlier one took.
 */
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Runner : Component {};

class Routines : public WorldFixture {
protected:
  Task<int> Answer(bool fails) {
    co_await NextFrame{};
    if (fails) throw Error("no answer");
    co_return 42;
  }

  Routine Ask(bool fails) { journal.push_back(std::to_string(co_await Answer(fails))); }

  Routine StopSelf() {
    co_await NextFrame{};
    // The routine is still on the stack when its owner goes, so it runs on to the next co_await
    // and is not resumed from there.
    runner->GetNode().DestroyNow();
    journal.push_back("ran on");
    co_await NextFrame{};
    journal.push_back("resumed");
  }

  Ref<Runner> runner = Node::Create("runner")->AddComponent<Runner>();
};

// A wait whose condition already holds does not suspend, hence frame 0. In frame 1 "end" comes
// last although it was started first. At 0.1 s a frame, 0.3 s ends in frame 3.
TEST_F(Routines, EachWaitEndsInItsFrameInTheOrderOfSuspension) {
  runner->StartRoutine(NoteAfter(EndOfFrame{}, "end"));
  runner->StartRoutine(NoteAfter(Seconds{0.3f}, "seconds"));
  runner->StartRoutine(NoteAfter(Until{[] { return Time::FrameCount() == 3; }}, "until"));
  runner->StartRoutine(NoteAfter(Seconds{0}, "zero"));
  runner->StartRoutine(NoteAfter(NextFrame{}, "next"));
  runner->StartRoutine(NoteAfter(Until{[] { return true; }}, "at once"));
  Step(4);
  EXPECT_THAT(Noted(), ElementsAre("at once in 0", "zero in 1", "next in 1", "end in 1", "seconds in 3", "until in 3"));
}

TEST_F(Routines, ResultsAndExceptionsPassUpAndEndOnlyTheirOwnRoutine) {
  runner->StartRoutine(Ask(true));
  runner->StartRoutine(Ask(false));
  Step();
  EXPECT_THAT(Noted(), ElementsAre("42"));
  EXPECT_THAT(logged, ElementsAre("ErrorException: no answer"));
}

TEST_F(Routines, DeactivatingEndsWhatIsAwaitedButDisablingDoesNot) {
  const RoutineHandle handle = runner->StartRoutine(NoteAfter(Holding(), "outer"));
  runner->SetEnabled(false);
  Step();
  EXPECT_TRUE(handle.IsRunning());

  runner->GetNode().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  // An inactive node's routine never enters its body, so "released" is noted once, by the wait
  // that was cut short.
  EXPECT_FALSE(runner->StartRoutine(Holding()).IsRunning());
  Step(2, 100);
  EXPECT_THAT(Noted(), ElementsAre("released"));
}

TEST_F(Routines, OneThatDestroysItsOwnerRunsToItsNextWait) {
  runner->StartRoutine(StopSelf());
  Step(3);
  EXPECT_THAT(Noted(), ElementsAre("ran on"));
}

TEST_F(Routines, TimedCallsRepeatCancelAndDieWithTheirOwner) {
  // The inner call is made during frame 1 and waits for frame 2, so nothing is noted after the
  // first step.
  runner->CallAfter(0, [this] { runner->CallAfter(0, Note("soon")); });
  runner->CallRepeating(0.3f, 0.2f, Note("tick"), "clock");
  runner->CallAfter(1, Note("late"));
  Step();
  EXPECT_THAT(Noted(), IsEmpty());
  Step(4);
  // Five frames make 0.5 s, with ticks at 0.3 and 0.5.
  EXPECT_THAT(Noted(), ElementsAre("soon", "tick", "tick"));

  runner->CancelCalls("clock");
  Step(4);
  runner->DestroyNow();
  Step(4);
  EXPECT_THAT(Noted(), IsEmpty());
}

TEST_F(Routines, AnEventMayBeChangedWhileItIsRaised) {
  Event<> event;
  ListenerToken first{};
  ListenerToken second{};
  // Removing takes effect within the running raise, while a listener added during it waits for the
  // next one.
  first = event.Add([&] {
    event.Remove(first);
    event.Remove(second);
    event.Add(Note("newcomer"));
  });
  second = event.Add(Note("removed"));
  event.Add(runner, Note("owned"));
  event();
  runner->DestroyNow();
  event();
  EXPECT_THAT(Noted(), ElementsAre("owned", "newcomer"));
}

using RealTime = WorldFixture;

TEST_F(RealTime, RunsWhenScaledTimeStandsAndFollowsFramesOnceTheClockIsSet) {
  WallClock::Set(1000);
  const double start = Time::RealSinceStart();
  Time::SetScale(0);
  Step(3, 0.5f);
  EXPECT_NEAR(Time::RealSinceStart() - start, 1.5, 1e-6);
  EXPECT_EQ(Time::Now(), 0);
  Time::SetScale(1);
}

}  // namespace
}  // namespace Velmor
