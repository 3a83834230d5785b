// A stage for the plaza's camera: the rig of the far view (a far target on the ground, and a far camera that follows
// it 9.2 above and looks down at 50 degrees towards -z, so that the view follows the finger), the gesture controller on
// its touch reader, a ground and one character to tap. Fingers go in as the host's touches, and the events of the
// controller are written down in order.
#pragma once

#include <string>
#include <vector>

#include "app/engine.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/collider.h"
#include "engine/motion/virtual_camera.h"
#include "engine/render/camera.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "tests/support/host_test.h"

namespace Kivo {

class PlazaCameraTest : public Standin::HostTest {
protected:
  static constexpr Vec3 FOLLOW_OFFSET{0, 9.2f, 7.7f};
  static constexpr Vec3 LOOK{50, 180, 0};
  static constexpr const char* STAGE = "PlazaCameraStage";

  void SetUp() override {
    Start();
    Scenes::Register(STAGE, [](Scene&) { Build(); });
    OpenScene(STAGE);
    gestures = Scenes::FindComponent<GestureRecognizerPersp>();
    farTarget = gestures->CameraManager->FarTargetTransform;
    camera = Camera::Main();
    gestures->OnCameraMoving.Add([this] { events.emplace_back("Moving"); });
    gestures->OnCameraMoveEnd.Add([this] { events.emplace_back("End"); });
    gestures->OnCameraZooming.Add([this] { events.emplace_back("Zooming"); });
    gestures->OnFocusEvent.Add([this](Ref<Node> hit, GestureRecognizerPersp::FocusState state) {
      events.push_back(Format("Focus {0} {1}", hit->Name(), state));
    });
  }

  static void Build() {
    const auto eye = Node::Create("Main Camera");
    eye->SetPosition(FOLLOW_OFFSET);
    eye->SetEuler(LOOK);
    const auto camera = eye->AddComponent<Camera>();
    camera->isMain = true;
    eye->AddComponent<CameraDirector>();

    const auto target = Node::Create("FarTarget");
    const auto far = Node::Create("FarCamera");
    far->SetPosition(FOLLOW_OFFSET);
    far->SetEuler(LOOK);
    const auto farCamera = far->AddComponent<VirtualCamera>(27.0f);
    farCamera->follow = target;
    farCamera->followOffset = FOLLOW_OFFSET;
    const auto rig = Node::Create("CameraRig")->AddComponent<StatePlazaCameraManager>();
    rig->FarCamera = farCamera;
    rig->FarTargetTransform = target;

    const auto hands = Node::Create("Gestures");
    hands->AddComponent<TouchEventManager>();
    const auto gestures = hands->AddComponent<GestureRecognizerPersp>();
    gestures->CameraManager = rig;
    gestures->sceneCamera = camera;

    const auto ground = Node::Create("Ground")->AddComponent<BoxCollider>();
    ground->size = {200, 0.1f, 200};
    ground->center = {0, -0.05f, 0};
    const auto friendBox = Node::Create("Friend")->AddComponent<BoxCollider>();
    friendBox->size = {1, 2, 1};
    friendBox->center = {0, 1, 0};
  }

  /// A finger, at a point of the picture in pixels from its bottom left.
  static void Touch(int finger, Engine::Phase phase, Vec2 point) {
    const Screen& screen = Screen::Current();
    const float scale = static_cast<float>(screen.viewWidth) / static_cast<float>(screen.Width());
    Engine::Touch(finger, phase, point.x * scale, static_cast<float>(screen.viewHeight) - point.y * scale);
  }

  /// Puts a finger down at `from` and moves it to `to` over `frames` frames, leaving it down.
  void Pull(Vec2 from, Vec2 to, int frames, int finger = 0) {
    Touch(finger, Engine::BEGAN, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      Touch(finger, Engine::MOVED, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
  }

  void Lift(Vec2 at, int finger = 0) {
    Touch(finger, Engine::ENDED, at);
    Step();
  }

  /// Two fingers about `center`, from `fromApart` to `toApart` pixels apart, lifted at the end.
  void Pinch(Vec2 center, float fromApart, float toApart, int frames) {
    const float height = static_cast<float>(Screen::Current().viewHeight);
    SteppedHost::Pinch(Standin::Point{center.x, height - center.y}, fromApart, toApart,
                       static_cast<float>(frames) * FRAME_SECONDS);
  }

  /// Steps until the camera is still, for at most `seconds`.
  void Settle(float seconds = 10) {
    StepUntil([this] { return !events.empty() && events.back() == "End"; }, "the camera to stop", seconds);
  }

  int Count(const std::string& event) const { return static_cast<int>(std::ranges::count(events, event)); }

  Vec3 Far() const { return farTarget->Position(); }
  Vec3 Eye() const { return camera->GetNode().Position(); }
  Vec2 Middle() const {
    return {static_cast<float>(Screen::Current().Width()) / 2, static_cast<float>(Screen::Current().Height()) / 2};
  }

  Ref<GestureRecognizerPersp> gestures;
  Ref<Node> farTarget;
  Ref<Camera> camera;
  std::vector<std::string> events;
};

}  // namespace Kivo
