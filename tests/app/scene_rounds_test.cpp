#include "tests/app/scene_rounds.h"

#include "avatar/model/grole_manager.h"

#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using SceneRounds = Standin::HostTest;

TEST_F(SceneRounds, LeaveNothingBehind) {
  const auto playBothScenes = [this] {
    PlaySceneRound(*this, 0);
    PlaySceneRound(*this, 1);
    return TakeCensus(*this);
  };
  Start();
  const Census first = playBothScenes();  // Its managers and compiled shaders are there to stay.
  const Census second = playBothScenes();
  EXPECT_EQ(second.sceneObjects, first.sceneObjects);
  EXPECT_EQ(second.resourceRequests, first.resourceRequests);
  EXPECT_EQ(second.retains, 0);
  EXPECT_EQ(second.transfers, 0u);
  EXPECT_EQ(second.gpuObjects, first.gpuObjects);
}

// What the census counts as under way: downloads that the CDN holds back, and server requests that the host does.
TEST_F(SceneRounds, CountWhatIsUnderWay) {
  Start();
  PlaySceneRound(*this, 0);
  const Census idle = TakeCensus(*this);
  uint64_t stranger = 50001;
  for (const char* held : {"/*", "Gateway.*"}) {
    faults.Hold(held);
    for (int i = 0; i < 10; ++i) GRoleManager::Instance().CreateGRoleByUin(stranger++);
    Wait(0.5f);
  }
  ASSERT_GT(servers.cdn.HeldTransfers(), 0);
  const Census busy = TakeCensus(*this);
  EXPECT_GT(WebRequest::OpenCount(), 0u);
  EXPECT_GT(SSONetwork::UnansweredCount(), 0u);
  EXPECT_GT(busy.resourceRequests, idle.resourceRequests);

  faults.Restore();
  EXPECT_EQ(TakeCensus(*this).transfers, idle.transfers);
}

}  // namespace
}  // namespace Kivo
