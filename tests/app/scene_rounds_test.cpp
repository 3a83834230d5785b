#include "tests/app/scene_rounds.h"

#include "avatar/model/grole_manager.h"
#include "runtime/dispatch/runtime_threads.h"

#include "tests/support/host_test.h"

namespace Kivo {
namespace {

class SceneRounds : public Standin::HostTest {
protected:
  /// Plays a round, and takes the census as each scene has closed.
  std::vector<Census> PlayCounted(int round) {
    std::vector<Census> censuses;
    for (const SceneRound::Scene& scene : SceneRound::SCENES) {
      scene.play(*this, round);
      censuses.push_back(TakeCensus(*this));
    }
    return censuses;
  }
};

// The first rounds leave what is there to stay: the managers, the compiled shaders, and the faces' parts, whose copies
// on the device are made when a picture first shows them. Rounds 20 and 21, and 40 and 41, meet the same users and
// rooms as rounds 0 and 1, and each scene must leave the census as it did twenty rounds before.
TEST_F(SceneRounds, LeaveNothingBehind) {
  Start();
  PlaySceneRound(*this, 0);
  PlaySceneRound(*this, 1);
  PlaySceneRound(*this, 20);
  const std::vector<Census> first = PlayCounted(21);
  PlaySceneRound(*this, 40);
  const std::vector<Census> again = PlayCounted(41);
  for (size_t i = 0; i < std::size(SceneRound::SCENES); ++i) {
    SCOPED_TRACE(SceneRound::SCENES[i].name);
    EXPECT_EQ(again[i].sceneObjects, first[i].sceneObjects);
    EXPECT_EQ(again[i].resourceRequests, first[i].resourceRequests);
    EXPECT_EQ(again[i].retains, 0);
    EXPECT_EQ(again[i].transfers, 0u);
    EXPECT_EQ(again[i].gpuObjects, first[i].gpuObjects);
  }
}

// The mall logs a line of some 5 KB at every edit, the face's values, and such lines pass through every slot of the
// log's ring in turn over a long session. Once written, they leave the ring no more than its room for short lines.
TEST_F(SceneRounds, LeaveTheLogsRingWithRoomForShortLinesAlone) {
  Start();
  SceneRound::PlayMall(*this, 0);
  SceneRound::PlayMall(*this, 1);
  const std::vector<Standin::LogLine> faceValues = Logged("faceParam");
  ASSERT_FALSE(faceValues.empty());
  ASSERT_GT(faceValues.back().message.size(), 4 * LogRing::LINE_ROOM);
  const LogRing& ring = RuntimeThreads::Get().logger;
  EXPECT_LE(ring.KeptBytes(), ring.Capacity() * (LogRing::LINE_ROOM + LogRing::LINE_ROOM / 8));
}

// What the census counts as under way: downloads that the CDN holds back, and server requests that the host does.
TEST_F(SceneRounds, CountWhatIsUnderWay) {
  Start();
  SceneRound::PlayCompanionViews(*this, 0);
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
