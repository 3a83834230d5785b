#include "engine/motion/virtual_camera.h"

#include "engine/render/camera.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using VirtualCameras = WorldFixture;

TEST_F(VirtualCameras, CutsToTheFirstViewAndBlendsBackWhenInterrupted) {
  const auto eye = Node::Create("eye");
  const auto camera = eye->AddComponent<Camera>();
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
  EXPECT_EQ(view->Position(), Vec3(3, 9.2f, -9.7f));
  EXPECT_EQ(eye->Position(), Vec3(3, 9.2f, -9.7f));
  EXPECT_NEAR(eye->Euler().x, 50, 1e-3);

  target->Destroy();
  Step(2);
  EXPECT_EQ(view->Position(), Vec3(3, 9.2f, -9.7f));
}

}  // namespace
}  // namespace Velmor
