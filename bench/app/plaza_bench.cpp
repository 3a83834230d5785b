// The plaza of 120 friends, once all have loaded: a frame while the camera pans over it, the view update over 256
// characters, the canvases of their names and bubbles, drawing those in view, and the memory that the friends take.
#include <GLES3/gl3.h>

#include <set>

#include "app/engine.h"
#include "app/platform.h"
#include "bench/app/bare_drawing.h"
#include "bench/app/heap.h"
#include "bench/app/stage.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/animation/animator.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "kit/snapshot/shot_cameras.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/look/map_controller.h"
#include "scenes/plaza/net/state_plaza_load_persp.h"
#include "scenes/plaza/scene/state_plaza_persp.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/state_server.h"

namespace Kivo {
namespace {

using namespace Bench;

constexpr int FRIENDS = 120;
/// The plaza runs at 30 frames a second.
constexpr float FRAME = 1.0f / 30;
constexpr const char* SCENE = "StatePlaza";

StatePlazaPersp& Plaza() { return *StatePlazaPersp::Instance; }

/// Opens the plaza over that many friends, and waits until every avatar stands.
void OpenCrowdedPlaza(Stage& stage, int friends) {
  stage.servers.states->Crowd(friends);
  stage.OpenScene(SCENE);
  stage.StepUntil(
      [] {
        if (!StatePlazaPersp::Instance || !Plaza().SelfRoleFinish()) return false;
        const StatePlazaLoadPersp& load = *Plaza().statePlazaLoad;
        return load.QueueLength() == 0 && load.LoadsInProgress() == 0 &&
               static_cast<int>(Plaza().PlayerDict().size()) == static_cast<int>(PlayerModel::UidList.size());
      },
      "the plaza's avatars", 600);
  stage.Wait(5);  // The first view update, and the walkers on their way.
}

int InView() {
  int count = 0;
  for (const auto& [uid, player] : Plaza().PlayerDict()) count += player && player->isInView ? 1 : 0;
  return count;
}

/// Who is in view, as one number.
uint64_t ViewSignature() {
  uint64_t signature = 0;
  for (const auto& [uid, player] : Plaza().PlayerDict()) signature += player && player->isInView ? uid * uid : 0;
  return signature;
}

/// Moves the far target along a circle, a step each frame, as the gestures do while a finger pans round the user.
class Pan {
public:
  void Step() {
    m_angle += 0.02f;
    const Vec3 target(std::sin(m_angle) * RADIUS, 0, std::cos(m_angle) * RADIUS - RADIUS);
    GestureRecognizerPersp& gestures = *Plaza().gestureRecognizerPersp;
    gestures.CameraManager->FarTargetTransform->SetPosition(target);
    gestures.OnCameraMoving();
  }

private:
  static constexpr float RADIUS = 1.5f;
  float m_angle = 0;
};

void PlazaPan(benchmark::State& state) {
  constexpr int FRAMES = 300;
  Stage stage;
  // The stand-in's output keeps the mix, which a phone's does not.
  Platform::SetAudioOutput(std::make_shared<Speaker>());
  OpenCrowdedPlaza(stage, FRIENDS);
  Graphics::SetScreenVisible(false);
  // Nothing is drawn, so the avatars in view are posed as if they were seen.
  for (const auto& [uid, player] : Plaza().PlayerDict()) {
    const Ref<RoleController> role = player->GetNode().GetComponent<RoleController>();
    if (role && role->Role() && role->Role()->animator) role->Role()->animator->SetCullingMode(AnimatorCulling::Never);
  }
  Pan pan;
  // The first turn makes what the pan needs; the rounds after it count.
  for (int i = 0; i < FRAMES; ++i) {
    pan.Step();
    Engine::Frame(FRAME);
  }
  int framesThatAllocate = 0;
  int crossings = 0;
  int frameCount = 0;
  int mostInView = 0;
  const double seconds = MedianOfRounds(state, [&] {
    std::vector<double> frames(FRAMES);
    for (double& frame : frames) {
      const uint64_t seen = ViewSignature();
      const size_t allocations = AllocationCount();
      frame = SecondsOf([&] {
        pan.Step();
        Engine::Frame(FRAME);
      });
      // A character that comes into view or leaves it starts or ends a stroll, and plays its motion anew, which
      // allocates.
      if (ViewSignature() != seen) {
        ++crossings;
      } else if (AllocationCount() != allocations) {
        ++framesThatAllocate;
      }
      ++frameCount;
      mostInView = std::max(mostInView, InView());
    }
    return Median(frames);
  });
  AddRow("a frame of the plaza of 120 friends while the camera pans, drawing left out",
         "2 ms, no heap allocation in steady state",
         Format("{0:0.00} ms with up to {1} in view; allocations in {2} of the {3} frames in which nobody came into "
                "view or left it, of {4}",
                seconds * 1e3, mostInView, framesThatAllocate, frameCount - crossings, frameCount),
         seconds <= 2e-3 && framesThatAllocate == 0);
}
BENCHMARK(PlazaPan)->Apply(Rounds<5>);

void PlazaView(benchmark::State& state) {
  constexpr int SLOTS = 256;
  Stage stage;
  OpenCrowdedPlaza(stage, SLOTS - 1);
  Graphics::SetScreenVisible(false);
  Pan pan;
  const double seconds = MedianOfRounds(state, [&] {
    pan.Step();
    stage.Step();
    return SecondsOf([] { Plaza().UpdateViewPlayers(); });
  });
  AddRow("the view update over 256 characters", "0.1 ms",
         Format("{0:0.000} ms over {1} characters", seconds * 1e3, Plaza().PlayerDict().size()), seconds <= 1e-4);
}
BENCHMARK(PlazaView)->Apply(Rounds<200>);

void PlazaLabels(benchmark::State& state) {
  Stage stage;
  OpenCrowdedPlaza(stage, FRIENDS);
  std::vector<Ref<Canvas>> canvases;
  for (const auto& [uid, player] : Plaza().PlayerDict()) {
    player->ActiveGui(true);
    canvases.push_back(player->canvasGroup->GetNode().GetComponent<Canvas>());
  }
  Pan pan;
  size_t allocations = 0;
  const double seconds = MedianOfRounds(state, [&] {
    pan.Step();
    stage.Step();
    const size_t before = AllocationCount();
    const double taken = SecondsOf([&] {
      for (const auto& [uid, player] : Plaza().PlayerDict()) player->UpdateGuiPosition();
      for (const Ref<Canvas>& canvas : canvases) benchmark::DoNotOptimize(canvas->Geometry().Vertices().size());
    });
    allocations = AllocationCount() - before;
    return taken;
  });
  AddRow("placing and batching the name and bubble canvases of all 121 characters after a move", "1 ms",
         Format("{0:0.00} ms, {1} allocations", seconds * 1e3, allocations), seconds <= 1e-3);
}
BENCHMARK(PlazaLabels)->Apply(Rounds<50>);

void PlazaDraw(benchmark::State& state) {
  Stage stage;
  OpenCrowdedPlaza(stage, FRIENDS);
  // The plaza's view of its characters, into a picture of its own.
  const Camera& main = *Plaza().GetCamera();
  const Ref<Camera> camera = Node::Create("BenchCamera")->AddComponent<Camera>();
  camera->SetEnabled(false);
  camera->GetNode().SetPosition(main.GetNode().Position());
  camera->GetNode().SetRotation(main.GetNode().Rotation());
  camera->fieldOfView = main.fieldOfView;
  camera->clear = Camera::Clear::Color;
  // The characters alone, in one pass: the park and the shadows are other matters.
  camera->drawsShadows = false;
  camera->postProcessing = false;
  Plaza().mapController->GetNode().SetActive(false);
  camera->target = std::make_shared<RenderTarget>(TargetSpec{stage.options.width, stage.options.height});
  const BareDrawing bare(stage.options.width, stage.options.height, [&] { camera->Render(); });
  bare.CheckAgainst(camera->target->ToImage());
  const Comparison result = CompareFrames(state, [&] { stage.Step(); }, *camera, bare);
  AddRow("drawing the plaza's characters in view", "1.2 times a bare GL loop",
         Format("{0:0.00} times with {1} in view: {2:0.0} ms against {3:0.0}", result.ratio, InView(),
                result.seconds * 1e3, result.floorSeconds * 1e3),
         result.ratio <= 1.2);
}
BENCHMARK(PlazaDraw)->Apply(Rounds<50>);

void PlazaOutfits(benchmark::State& state) {
  Stage stage;
  stage.Wait(1);
  const double before = HeapBytes();
  std::set<std::string> outfits;
  for (int i = 0; i < FRIENDS; ++i) outfits.insert(stage.servers.avatars->AvatarOf(40001 + i).SerializeAsString());
  OpenCrowdedPlaza(stage, FRIENDS);
  const double bytes = (HeapBytes() - before) / (FRIENDS + 1);
  for (auto _ : state) state.SetIterationTime(bytes);
  AddRow("the memory of the plaza of 120 friends in their own outfits", "measured",
         Format("{0:0} KB a character, over {1} distinct outfits", bytes / 1000, outfits.size()), true);
}
BENCHMARK(PlazaOutfits)->Apply(Rounds<1>);

}  // namespace
}  // namespace Kivo
