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

}  // namespace
}  // namespace Velmor
