#include "tests/app/scene_rounds.h"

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
  EXPECT_EQ(second.retains, 0);
  EXPECT_EQ(second.gpuObjects, first.gpuObjects);
}

}  // namespace
}  // namespace Kivo
