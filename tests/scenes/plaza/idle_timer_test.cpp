// The idle timer: a new idle motion every 30 s of real time, and only for a character that plays idles, has loaded
// its model and holds a record.
#include "scenes/plaza/characters/idle_timer.h"
#include "engine/core/time.h"
#include "scenes/plaza/characters/base_controller.h"
#include "tests/engine/core/world_fixture.h"

namespace Kivo {
namespace {

/// Counts the idle changes that the timer asks for.
class Idler : public BaseController {
public:
  void SetLoaded(bool loaded) { _loadType = loaded ? LoadType::Loaded : LoadType::Loading; }
  void SetIdleMotionId() override { ++picked; }
  void OnSetPlayAnimation() override { played += picked; }

  int picked = 0;
  int played = 0;
};

class IdleTimer : public Velmor::WorldFixture {
protected:
  void SetUp() override {
    WallClock::Set(0);
    const Ref<Node> node = Node::Create("Character");
    idler = node->AddComponent<Idler>();
    node->AddComponent<StatePlazaRandomAnimationConroller>()->Init(idler);
    idler->isPlayRandomAnim = true;
    idler->serverStateData = std::make_shared<AvatarState>();
  }

  Ref<Idler> idler;
};

TEST_F(IdleTimer, ChangesTheIdleAsSoonAsTheModelHasLoadedAndEvery30SecondsAfter) {
  idler->SetLoaded(false);
  Step(400);  // 40 s of loading
  EXPECT_EQ(idler->picked, 0);
  idler->SetLoaded(true);
  Step();
  EXPECT_EQ(idler->picked, 1);
  // Each change picks, and then plays what it picked.
  EXPECT_EQ(idler->played, 1);
  Step(298);
  EXPECT_EQ(idler->picked, 1);
  Step(2);
  EXPECT_EQ(idler->picked, 2);
}

TEST_F(IdleTimer, LeavesAloneWhoPlaysNoIdlesOrHasNoRecord) {
  idler->SetLoaded(true);
  idler->isPlayRandomAnim = false;
  Step(310);
  EXPECT_EQ(idler->picked, 0);
  idler->isPlayRandomAnim = true;
  idler->serverStateData = nullptr;
  Step(310);
  EXPECT_EQ(idler->picked, 0);
}

}  // namespace
}  // namespace Kivo
