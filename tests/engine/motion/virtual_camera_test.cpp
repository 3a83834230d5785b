/*
 * Checks how a director moves its camera's node and sets its field of view from the virtual
 * cameras in the world. Each test puts a camera and a director on an "eye" node, adds views on
 * nodes of their own, steps, and reads the result from the eye.
 */
#include "engine/motion/virtual_camera.h"

#include "engine/render/camera.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using VirtualCameras = WorldFixture;

TEST_F(VirtualCameras, CutsToTheFirstViewAndBlendsBackWhenInterrupted) {
  const auto eye = Node::Create("eye");
  const auto camera = eye->AddComponent<Camera>();
  // The director still writes the field of view and position while the camera itself is disabled.
  camera->SetEnabled(false);
  eye->AddComponent<CameraDirector>()->blendEase = Ease::Linear;
  Node::Create("near")->AddComponent<VirtualCamera>(20.0f);
  Step();
  EXPECT_EQ(camera->fieldOfView, 20);

  const auto far = Node::Create("far");
  far->SetPosition({10, 0, 0});
  far->AddComponent<VirtualCamera>(60.0f);
  Step(5);
  EXPECT_NEAR(camera->fieldOfView, 40, 1e-3);
  far->SetActive(false);
  Step(5);
  // Interrupted halfway, at x = 5, the blend goes back from there; half of that way leaves 2.5.
  EXPECT_NEAR(eye->Position().x, 2.5, 1e-3);
  Step(5);
  EXPECT_EQ(eye->Position().x, 0);
}

TEST_F(VirtualCameras, AFollowerKeepsItsOffsetToTheTargetAndItsOwnRotation) {
  const auto eye = Node::Create("eye");
  eye->AddComponent<Camera>()->SetEnabled(false);
  eye->AddComponent<CameraDirector>();
  const auto target = Node::Create("target");
  const auto view = Node::Create("view");
  view->SetEuler({50, 0, 0});
  const auto follower = view->AddComponent<VirtualCamera>();
  follower->follow = target;
  follower->followOffset = {0, 9.2f, -7.7f};
  Step();
  EXPECT_EQ(eye->Position(), Vec3(0, 9.2f, -7.7f));

  // The view moves in the frame in which the target does, whoever moves it.
  target->SetPosition({3, 0, -2});
  Step();
  // The offset is added in world axes, whatever the view's rotation: z is -2 - 7.7 = -9.7.
  EXPECT_EQ(view->Position(), Vec3(3, 9.2f, -9.7f));
  EXPECT_EQ(eye->Position(), Vec3(3, 9.2f, -9.7f));
  EXPECT_NEAR(eye->Euler().x, 50, 1e-3);

  target->Destroy();
  Step(2);
  // With its target gone the view stays at its last position.
  EXPECT_EQ(view->Position(), Vec3(3, 9.2f, -9.7f));
}

TEST_F(VirtualCameras, AnAimShowsItsTargetAtTheHeightAskedForAndInTheMiddleAcross) {
  const auto eye = Node::Create("eye");
  const auto camera = eye->AddComponent<Camera>();
  camera->SetEnabled(false);
  eye->AddComponent<CameraDirector>();
  const auto target = Node::Create("target");
  target->SetPosition({2, 1, 5});
  const auto near = Node::Create("near")->AddComponent<VirtualCamera>(30.0f);
  near->follow = target;
  near->followOffset = {0, 2, -4};
  near->aim = target;

  for (const float screenY : {0.5f, 0.2f, 0.75f}) {
    // This height counts from the top, the viewport's from the bottom: 0.2 here is expected as 0.8
    // there.
    near->aimScreenY = screenY;
    Step();
    const Vec3 shown = camera->WorldToViewportPoint(target->Position());
    EXPECT_NEAR(shown.x, 0.5f, 1e-4) << screenY;
    EXPECT_NEAR(shown.y, 1 - screenY, 1e-4) << "the viewport counts from the bottom";
    EXPECT_NEAR(eye->Euler().z, 0, 1e-3) << "upright";
  }
  target->SetPosition({-3, 0, 0});
  Step();
  // The last height of the loop, 0.75, is still set, hence 1 - 0.75 = 0.25.
  EXPECT_NEAR(camera->WorldToViewportPoint(target->Position()).y, 0.25f, 1e-4) << "it follows and aims anew";

  const Quat before = eye->Rotation();
  near->follow = nullptr;
  // Camera and target now share one point, so there is no direction to aim in.
  near->GetNode().SetPosition(target->Position());
  Step();
  EXPECT_EQ(eye->Rotation(), before) << "on the target itself it keeps its rotation";
}

}  // namespace
}  // namespace Velmor
