/*
 * Checks that work handed between background threads, a queue and the main thread arrives
 * complete, in order and on the right thread.
 */
#include "engine/core/thread.h"

#include <unistd.h>

#include <latch>

#include "engine/core/error.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using Threads = WorldFixture;

TEST_F(Threads, WaitingForIdleCoversWorkThatWorkHandsOn) {
  WorkQueue worker("worker");
  int answers = 0;
  for (int i = 0; i < 200; ++i) {
    RunInBackground([&] {
      worker.Post([&] {
        EXPECT_EQ(ThisThreadId(), worker.ThreadId());
        // The counter is changed on the main thread alone, during Step, so it needs no lock and is
        // still 0 after the wait.
        PostToMain([&] { answers += IsMainThread() ? 1 : 0; });
      });
    });
  }
  BackgroundWork::WaitUntilIdle();
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 200);
}

TEST_F(Threads, AQueueKeepsItsOrderThroughAnExceptionAndAStop) {
  WorkQueue worker("worker");
  worker.Post(Note("first"));
  worker.Post([] { throw Error("lost"); });
  worker.Post(Note("last"));
  // Stopping with Finish runs what is pending before it returns, so the journal can then be read
  // here without a race. Later posts are dropped.
  worker.Stop(WorkQueue::Pending::Finish);
  worker.Post(Note("too late"));
  EXPECT_THAT(Noted(), testing::ElementsAre("first", "last"));
  EXPECT_THAT(logged, testing::ElementsAre("ErrorException: lost"));
}

TEST_F(Threads, AProcessThatExitsAmidATaskDoesNotWaitForIt) {
  const auto exitAmidATask = [] {
    alarm(60);  // Only a failing run gets that far.
    static std::latch begun(1);
    RunInBackground([] {
      begun.count_down();
      pause();
    });
    // Without this wait the process could exit before the task is inside pause().
    begun.wait();
    std::exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(exitAmidATask(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace Velmor
