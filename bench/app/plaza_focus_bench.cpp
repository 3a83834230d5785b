// The plaza's close-up: its frame with the near volume's depth of field, and the picture of a new state with its
// border check, each against a bare GL loop of the same drawing.
#include <GLES3/gl3.h>

#include <stdexcept>

#include "avatar/model/grole.h"
#include "avatar/model/grole_game_object_extensions.h"
#include "bench/app/bare_drawing.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/format.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "kit/snapshot/shot_cameras.h"
#include "scenes/plaza/focus/plaza_focus_resources.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "scenes/plaza/scene/state_plaza_persp.h"
#include "standin/host/stepped_host.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;

constexpr int SHOT_WIDTH = 600;
constexpr int SHOT_HEIGHT = 800;

/// The plaza with a friend in close-up, the flight over and the others hidden.
void OpenCloseUp(SteppedHost& host) {
  host.options.performanceSdk = false;  // The stand-in's keeps a record of every frame.
  host.Start();
  host.OpenScene("StatePlaza");
  host.StepUntil([] { return StatePlazaPersp::Instance && StatePlazaPersp::Instance->SelfRoleFinish(); },
                 "the own avatar");
  host.Wait(6);
  host.Invoke("StatePlazaNativeBridge.PostState", {std::string()});
  host.Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  host.Wait(3);
}

/// The main camera's picture of the close-up, blurred behind the user, into a target of the phone's size.
void PlazaCloseUpFrame(benchmark::State& state) {
  SteppedHost host;
  OpenCloseUp(host);
  const Ref<Camera> camera = StatePlazaPersp::Instance->GetCamera();
  // Without shadows, whose pass has a view of its own that the bare loop would not set.
  camera->drawsShadows = false;
  const Comparison result =
      CompareReplayedFrames(state, [&] { host.Step(); }, *camera, host.options.width, host.options.height);
  AddRow("the plaza's close-up with its depth of field", "1.2 times a bare GL loop of the same draws and passes",
         Describe(result), result.ratio <= 1.2);
}
BENCHMARK(PlazaCloseUpFrame)->Apply(Rounds<40>);

/// ShotCurrentRole of the user in close-up, from the call to the file: the border check's test picture, the picture,
/// its read-back and PNG. The floor draws the same picture with a bare GL loop, reads it back and encodes it.
void PlazaStateShot(benchmark::State& state) {
  SteppedHost host;
  OpenCloseUp(host);
  const std::string path = (host.dataFolder.Path() / "state.png").string();
  const auto shoot = [&] {
    host.Await(host.Ask("StatePlazaNativeBridge.ShotCurrentRole", {path, SHOT_WIDTH, SHOT_HEIGHT}));
  };
  shoot();
  const Image shot = DecodeImage(ReadFile(path).value());

  // The same camera, where the shot puts it, alone on the layer to which the shot moves the avatar.
  Node& avatar = StatePlazaPersp::Instance->GetCurrentAvatar()->FindComponent<GRole>()->GetNode();
  const Ref<Node> rig = Resources::Instantiate(SHOT_STATE_CAMERA, &avatar);
  const Ref<Camera> camera = rig->FindComponent<Camera>();
  camera->SetEnabled(false);
  camera->layerMask = Layers::Mask(ROLE_LAYER);
  camera->target = std::make_shared<RenderTarget>(TargetSpec{.width = SHOT_WIDTH, .height = SHOT_HEIGHT, .samples = 8});
  // As the shot draws it: without the close-up's blur.
  DepthOfField& blur = StatePlazaSceneSettings::Instance()->volumeForCameraNear->profile.depthOfField;
  blur.active = false;
  const int layer = avatar.Layer();
  GRoleGameObjectExtensions::SetLayerRecursively(avatar, Layers::Find(ROLE_LAYER));
  camera->Render();
  const Image picture = camera->target->ToImage();
  const BareDrawing bare(BareDrawing::InEngineTargets{}, [&] { camera->Render(); });
  bare.CheckReplay([&] { return camera->target->ToImage(); }, picture);
  GRoleGameObjectExtensions::SetLayerRecursively(avatar, layer);
  blur.active = true;
  // The shot's camera stays where the template puts it, so the floor draws the very picture of the file.
  if (picture.pixels != shot.pixels) throw std::runtime_error("the floor draws another picture than the shot");

  const auto engineRound = [&] {
    return SecondsOf([&] {
      shoot();
      glFinish();
    });
  };
  const auto bareRound = [&] {
    return SecondsOf([&] {
      bare.Draw();
      benchmark::DoNotOptimize(camera->target->ToImage());
      benchmark::DoNotOptimize(EncodePng(shot));
    });
  };
  const Comparison result = Compare(state, engineRound, bareRound);
  AddRow("the picture of a new state, with its border check, from the call to the file",
         "1.3 times a bare GL loop of the same picture, read back, and its PNG encoding", Describe(result),
         result.ratio <= 1.3);
}
BENCHMARK(PlazaStateShot)->Apply(Rounds<12>);

}  // namespace
}  // namespace Kivo
