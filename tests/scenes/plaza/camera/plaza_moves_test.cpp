// The camera in the plaza itself: what its moves do to the loading of the friends, and the host's calls that move it.
#include "app/engine.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using namespace testing;

// Runs the whole plaza and steers its camera from two sides, by a raw engine touch and by the
// host's PositionPlayer call. Both tests read the outcome from the far target's position and
// IsCameraMoving.
class PlazaMoves : public PlazaTest {
protected:
  void SetUp() override {
    Start();
    OpenPlaza();
  }

  static Vec3 FarTarget() { return Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform->Position(); }

  static int Loaded() {
    return static_cast<int>(std::ranges::count_if(
        Plaza()->PlayerDict(), [](const auto& entry) { return entry.second->GetLoadType() == LoadType::Loaded; }));
  }
};

TEST_F(PlazaMoves, FriendsLoadWhileAFingerRestsOnThePlaza) {
  const int characters = static_cast<int>(Plaza()->PlayerDict().size());
  // The load queue has four places, so with more than four characters some loads can begin only
  // after others end, while the finger is down.
  ASSERT_GT(characters, 4);
  ASSERT_LT(Loaded(), characters);
  Engine::Touch(0, Engine::BEGAN, 375, 700);
  for (int frame = 0; frame < 300 && Loaded() < characters; ++frame) {
    Step();
    // A finger held still keeps raising moves of zero length, and these must not count as camera
    // movement.
    ASSERT_FALSE(Plaza()->IsCameraMoving()) << "frame " << frame;
  }
  EXPECT_EQ(Loaded(), characters);
  EXPECT_EQ(FarTarget(), Vec3(0));
  Engine::Touch(0, Engine::ENDED, 375, 700);
  Step();
}

TEST_F(PlazaMoves, PositionPlayerGlidesToTheFriendsSlot) {
  const auto farthest = *std::ranges::max_element(Plaza()->PlayerDict(), std::less{}, [](const auto& entry) {
    return glm::length(entry.second->originalPosition);
  });
  // The far target starts at the origin, so a slot near it would be reached without a visible
  // glide.
  ASSERT_GT(glm::length(farthest.second->originalPosition), 1);
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(farthest.first)}));
  // Checks at 0.5 s and 0.9 s bracket the end of the glide.
  Wait(0.5f);
  EXPECT_TRUE(Plaza()->IsCameraMoving());
  Wait(0.4f);
  EXPECT_TRUE(NearlyEqual(FarTarget(), farthest.second->originalPosition));
  EXPECT_FALSE(Plaza()->IsCameraMoving());

  // Nobody of that id: the camera stays.
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {int64_t{99999}}));
  // As long as the whole glide above took, so a wrongly started one would have ended elsewhere.
  Wait(0.9f);
  EXPECT_TRUE(NearlyEqual(FarTarget(), farthest.second->originalPosition));
}

}  // namespace
}  // namespace Kivo
