#include "engine/core/thread.h"

#include "engine/core/error.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using ThreadTest = WorldFixture;

TEST_F(ThreadTest, WaitingForIdleCoversWorkThatWorkHandsOn) {
  WorkQueue worker("worker");
  int answers = 0;
  for (int i = 0; i < 200; ++i) {
    RunInBackground([&] {
      worker.Post([&] {
        EXPECT_EQ(ThisThreadId(), worker.ThreadId());
        PostToMain([&] { answers += IsMainThread() ? 1 : 0; });
      });
    });
  }
  BackgroundWork::WaitUntilIdle();
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 200);
}

TEST_F(ThreadTest, AQueueKeepsItsOrderThroughAnExceptionAndAStop) {
  WorkQueue worker("worker");
  worker.Post(Note("first"));
  worker.Post([] { throw Error("lost"); });
  worker.Post(Note("last"));
  worker.Stop(WorkQueue::Pending::Finish);
  worker.Post(Note("too late"));
  EXPECT_THAT(Noted(), testing::ElementsAre("first", "last"));
  EXPECT_THAT(logged, testing::ElementsAre("ErrorException: lost"));
}

}  // namespace
}  // namespace Velmor
