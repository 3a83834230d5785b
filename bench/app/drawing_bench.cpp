// What the engine adds to the cost of a picture, held against a bare loop of the same draw calls.
#include <GLES3/gl3.h>

#include "bench/app/bare_drawing.h"
#include "bench/app/stage.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/io/files.h"
#include "kit/snapshot/grole_shot_manager.h"

namespace Kivo {
namespace {

using namespace Bench;

/// The avatars move between two pictures, so the engine has new bones and expressions to bring to the device.
void CompareDrawing(benchmark::State& state, const char* work, int count, Stage::Detail detail) {
  Stage stage;
  stage.AddCrowd(count, detail);
  stage.Wait(1);
  const Ref<Camera> camera = stage.AddCamera(count);
  const BareDrawing bare(stage.options.width, stage.options.height, [&] { camera->Render(); });
  bare.CheckAgainst(camera->target->ToImage());

  const Comparison result = CompareFrames(state, [&] { stage.Step(); }, *camera, bare);
  AddRow(work, "1.2 times a bare GL loop", Describe(result), result.ratio <= 1.2);
}

void DrawOne(benchmark::State& state) { CompareDrawing(state, "drawing 1 avatar", 1, Stage::FULL_DETAIL); }
BENCHMARK(DrawOne)->Apply(Rounds<100>);

/// At low detail, where the device has least to do for each call and the engine's share is largest.
void DrawTwenty(benchmark::State& state) { CompareDrawing(state, "drawing 20 avatars", 20, Stage::LOW_DETAIL); }
BENCHMARK(DrawTwenty)->Apply(Rounds<50>);

void Shot(benchmark::State& state) {
  constexpr int WIDTH = 400;
  constexpr int HEIGHT = 660;
  Stage stage;
  const Ref<Node> avatar = stage.AddCrowd(1, Stage::FULL_DETAIL).front()->GetNode();
  const std::string file = stage.dataFolder.Path() / "shot.png";
  const auto shoot = [&] {
    if (!GRoleShotManager::Instance().Shot(avatar, file, {WIDTH, HEIGHT}, true, ShotCameras::AVATAR, ROLE_LAYER, 0,
                                           true)) {
      throw Error("the shot failed");
    }
  };
  const BareDrawing bare(WIDTH, HEIGHT, shoot);
  bare.CheckAgainst(DecodeImage(*ReadFile(file)));

  const auto shootBare = [&] {
    bare.Draw();
    benchmark::DoNotOptimize(EncodePng(bare.Read()));
  };
  const auto shotRound = [&] {
    stage.Wait(0.5f);  // As between the pictures of a series.
    return SecondsOf(shoot);
  };
  const Comparison result = Compare(state, shotRound, [&] { return SecondsOf(shootBare); });
  AddRow("`GRoleShotManager.Shot` at 400 x 660, warm", "1.3 times a bare draw, read-back and PNG encoding",
         Describe(result), result.ratio <= 1.3);
}
BENCHMARK(Shot)->Apply(Rounds<60>);

}  // namespace
}  // namespace Kivo
