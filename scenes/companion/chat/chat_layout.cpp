#include "scenes/companion/chat/chat_layout.h"

#include <cmath>

#include "engine/input/collider.h"
#include "engine/input/primitives.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "scenes/companion/chat/aio_scene.h"
#include "scenes/companion/key_light.h"

namespace Kivo {
namespace {

/// What the pair's band of the screen shows, in metres; and how much of that is floor, in front of their feet.
constexpr float BAND_HEIGHT = 1.72f;
constexpr float FLOOR_HEIGHT = 0.18f;
constexpr float VIEW_HEIGHT = BAND_HEIGHT / AIOScene::BAND_SHARE;
constexpr float PITCH_DEGREES = 10;
constexpr float CAMERA_DISTANCE = 10;

/// The camera sinks as the host's panel rises. It is orthographic so that the room then only slides up the screen,
/// and is still seen from the same angle.
void AddCamera(AIOScene& aioScene) {
  const float pitch = glm::radians(PITCH_DEGREES);
  const float withoutPanel = CAMERA_DISTANCE * std::tan(pitch) + (VIEW_HEIGHT / 2 - FLOOR_HEIGHT) / std::cos(pitch);
  aioScene.CameraLimit = {withoutPanel - VIEW_HEIGHT / std::cos(pitch), withoutPanel};

  aioScene.MainCamera = Node::Create("Main Camera");
  aioScene.MainCamera->SetPosition({0, withoutPanel, CAMERA_DISTANCE});
  aioScene.MainCamera->SetEuler({PITCH_DEGREES, 180, 0});
  const Ref<Camera> camera = aioScene.MainCamera->AddComponent<Camera>();
  camera->isMain = true;
  camera->orthographic = true;
  camera->orthographicSize = VIEW_HEIGHT / 2;
  camera->farClip = 2 * CAMERA_DISTANCE;
  camera->clear = Camera::Clear::Color;
  camera->backgroundColor = Color::Clear();
}

}  // namespace

void BuildAIOScene(Scene& scene) {
  const auto aioScene = Node::Create("AIOScene")->AddComponent<AIOScene>();
  const Ref<Node> container = aioScene->MainContainer = Node::Create("MainContainer");
  aioScene->LeftPos = container->AddChild("LeftPos");
  aioScene->RightPos = container->AddChild("RightPos");
  aioScene->FrontScene = container->AddChild("FrontScene");
  AddCamera(*aioScene);
  AddKeyLight(scene);
}

Ref<Node> AddTapMarker(Node& parent) {
  const Ref<Node> cube = CreatePrimitive(PrimitiveType::Cube, "ProxyClickDebugCube", &parent);
  cube->SetLocalScale(Vec3(0.1f));
  cube->GetComponent<Collider>()->SetEnabled(false);  // It shows where taps land, and must not take them.
  cube->GetComponent<Renderer>()->SharedMaterial()->SetColor("_BaseColor", Color::Hex(0xff3b30));
  return cube;
}

}  // namespace Kivo
