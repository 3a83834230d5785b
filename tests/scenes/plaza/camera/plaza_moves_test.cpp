// The camera in the plaza itself: what its moves do to the loading of the friends, and the host's calls that move it.
#include "app/engine.h"
#include "engine/core/scene.h"
#include "runtime/modules/plaza_service.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/base_controller.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/scene/state_plaza_persp.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class PlazaMoves : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    OpenScene(STATE_PLAZA_SCENE);
    AwaitCall("StatePost.selfRoleFinish");
    plaza = StatePlazaPersp::Instance;
    farTarget = plaza->gestureRecognizerPersp->CameraManager->FarTargetTransform;
  }

  int Loaded() const {
    return static_cast<int>(std::ranges::count_if(
        plaza->PlayerDict(), [](const auto& entry) { return entry.second && entry.second->isLoadedAvatar; }));
  }

  /// Steps until the far target has come to rest.
  void Settle() {
    Vec3 last = farTarget->Position();
    StepUntil(
        [&] {
          const Vec3 now = farTarget->Position();
          return !plaza->IsCameraMoving() && std::exchange(last, now) == now;
        },
        "the camera to stop");
  }

  Velmor::Ref<StatePlazaPersp> plaza;
  Velmor::Ref<Node> farTarget;
};

TEST_F(PlazaMoves, FriendsLoadWhileAFingerRestsOnThePlaza) {
  const int friends = static_cast<int>(plaza->PlayerDict().size());
  ASSERT_GT(friends, 4);
  ASSERT_LT(Loaded(), friends);
  Engine::Touch(0, Engine::BEGAN, 375, 700);
  for (int frame = 0; frame < 300 && Loaded() < friends; ++frame) {
    Step();
    ASSERT_FALSE(plaza->IsCameraMoving()) << "frame " << frame;
  }
  EXPECT_EQ(Loaded(), friends);
  EXPECT_EQ(farTarget->Position(), Vec3(0));
  Engine::Touch(0, Engine::ENDED, 375, 700);
  Step();
}

TEST_F(PlazaMoves, TheHostLocatesTheUserAndAFriendBySlot) {
  Drag(Standin::Point{650, 700}, Standin::Point{100, 500});
  Settle();
  ASSERT_GT(glm::length(farTarget->Position()), 0.5f);

  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionMySelf"));
  Wait(0.9f);
  EXPECT_TRUE(NearlyEqual(farTarget->Position(), plaza->SelfPlayer()->originalPosition));
  EXPECT_FALSE(plaza->IsCameraMoving());

  const auto farthest = *std::ranges::max_element(
      plaza->PlayerDict(), std::less{}, [](const auto& entry) { return glm::length(entry.second->originalPosition); });
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(farthest.first)}));
  Wait(0.9f);
  EXPECT_TRUE(NearlyEqual(farTarget->Position(), farthest.second->originalPosition));

  // Nobody of that id: the camera stays.
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {int64_t{99999}}));
  Wait(0.9f);
  EXPECT_TRUE(NearlyEqual(farTarget->Position(), farthest.second->originalPosition));
}

}  // namespace
}  // namespace Kivo
