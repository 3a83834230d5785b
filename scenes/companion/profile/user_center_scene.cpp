#include "scenes/companion/profile/user_center_scene.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/build.h"
#include "scenes/companion/profile/face/motion_capture_bridge.h"
#include "scenes/companion/profile/user_center_event_handler.h"
#include "scenes/companion/profile/user_center_manager_with_npc.h"

namespace Kivo {
namespace {

/// From this far the picture is 2.6 m high, which puts the edge of the host's card 0.7 m above a character's feet:
/// where the resting motions have their hands. It stands to one side, so the character leaves room for the owner's
/// name.
void AddCamera() {
  const Ref<Node> node = Node::Create("Main Camera");
  node->SetLocalPosition({0.25f, 0.35f, 8.3f});
  node->SetLocalEuler({0, 180, 0});
  const Ref<Camera> camera = node->AddComponent<Camera>();
  camera->isMain = true;
  camera->fieldOfView = 17.7f;
  camera->nearClip = 4;
  camera->farClip = 20;
}

void AddLight(Scene& scene) {
  const Ref<Node> node = Node::Create("Light");
  node->SetLocalEuler({42, 191, 0});
  node->AddComponent<Light>()->color = Color::Hex(0xfffaf2);

  Lighting& lighting = Lighting::Of(scene);
  lighting.ambientColor = Color::Hex(0x9c9aa8);
  lighting.sky = std::make_shared<Material>(SKY_SHADER);
  lighting.sky->SetColor("_SkyColor", Color::Hex(0x8f9cf5));
  lighting.sky->SetColor("_HorizonColor", Color::Hex(0xe6e4fb));
  lighting.sky->SetColor("_GroundColor", Color::Hex(0xffdfe6));
}

/// Shows nothing but the character's shadow.
void AddFloor(Node& container) {
  const Ref<Node> node = container.AddChild("Floor");
  node->SetLocalPosition({0, -0.025f, 0});  // Under the soles.
  node->SetLocalEuler({90, 0, 0});
  node->SetLocalScale(Vec3(4));
  const auto material = std::make_shared<Material>(SHADOW_CATCHER_SHADER);
  material->SetColor("_ShadowColor", Color::Hex(0x5b4f8f, 0.28f));
  const Ref<MeshRenderer> floor = node->AddComponent<MeshRenderer>();
  floor->SetMesh(Mesh::Quad());
  floor->SetSharedMaterials({material});
  floor->castsShadows = false;
}

void AddTouchSurface() {
  using namespace Ui;
  Attach<UserCenterEventHandler>(AddPlate(AddCanvas(nullptr, "Canvas"), "TouchSurface", Fill(), Color::Clear()));
}

}  // namespace

void BuildUserCenterScene(Scene& scene) {
  AddCamera();  // Before the manager, which takes it when it is created.
  AddLight(scene);
  AddTouchSurface();

  const Ref<Node> page = Node::Create("UserCenter");
  const Ref<Node> container = page->AddChild("AvatarContainer");
  AddFloor(*container);
  page->AddComponent<UserCenterManagerWithNpc>()->avatarContainer = container;
  page->AddComponent<MotionCaptureBridge>();
}

}  // namespace Kivo
