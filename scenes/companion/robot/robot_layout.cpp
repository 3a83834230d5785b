#include "scenes/companion/robot/robot_layout.h"

#include "engine/ui/build.h"
#include "kit/snapshot/shot_cameras.h"
#include "scenes/companion/key_light.h"
#include "scenes/companion/robot/avatar_shot_for_ai_robot.h"

namespace Kivo {
namespace {

/// Leaves the host room for a title above the avatar and for a form below it.
constexpr Framing FRAMING{.bottom = -0.95f, .top = 1.95f};

std::shared_ptr<Material> MakeRevealMaterial() {
  const auto material = std::make_shared<Material>("Kivo/RobotReveal");
  material->SetVector("_Framing", {FRAMING.bottom, FRAMING.top, 0, 0});
  return material;
}

}  // namespace

void BuildAiRobotScene(Scene& scene) {
  using namespace Ui;
  AddKeyLight(scene);

  const auto canvas = AddCanvas(nullptr, "Canvas");
  canvas->referenceWidth = 0;  // The picture is sized in pixels.
  const auto robot = Add<AvatarShotForAiRobot>(canvas, "AvatarShotForAiRobot", Sized(0, 0));
  robot->m_rawImage = Hidden(Add<TextureView>(robot, "Picture", Sized(0, 0)));
  robot->m_rawImage->takesHits = false;
  robot->m_rawImage->SetMaterial(MakeRevealMaterial());
}

void RegisterRobotResources() {
  RegisterShotCamera(ROBOT_CAMERA, FRAMING);
  Shader::Register(RobotShaders());
}

}  // namespace Kivo
