// The preview of an outfit, as the outfit page renders one that the servers have no picture of, held against a bare
// draw of the same picture, read back and encoded.
#include <GLES3/gl3.h>

#include "bench/app/bare_drawing.h"
#include "bench/app/stage.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/io/files.h"
#include "scenes/mall/widgets/grole_mall_avatar_shot_util.h"

namespace Kivo {
namespace {

using namespace Bench;

/// From the dressed avatar to the preview's file: the picture, its read-back, and the PNG.
void OutfitPreview(benchmark::State& state) {
  constexpr int WIDTH = GRoleMallAvatarShotUtil::PREVIEW_WIDTH;
  constexpr int HEIGHT = GRoleMallAvatarShotUtil::PREVIEW_HEIGHT;
  constexpr char OUTFIT[] = "1000901";
  Stage stage;
  const Ref<GRole> avatar = stage.AddCrowd(1, Stage::FULL_DETAIL).front();
  const auto render = [&] {
    const std::shared_ptr<Texture> preview = GRoleMallAvatarShotUtil::RenderPreview(*avatar);
    if (!preview || !GRoleMallAvatarShotUtil::WritePreview(*preview, OUTFIT)) throw Error("the preview failed");
  };
  const BareDrawing bare(WIDTH, HEIGHT, render);
  bare.CheckAgainst(DecodeImage(*ReadFile(GRoleMallAvatarShotUtil::PreviewPath(OUTFIT))));

  const auto renderBare = [&] {
    bare.Draw();
    benchmark::DoNotOptimize(EncodePng(bare.Read()));
  };
  const auto previewRound = [&] {
    stage.Wait(0.5f);  // As between the previews of a list.
    return SecondsOf(render);
  };
  const Comparison result = Compare(state, previewRound, [&] { return SecondsOf(renderBare); });
  AddRow("an outfit's preview at 364 x 640, to its file", "1.3 times a bare draw, read-back and PNG encoding",
         Describe(result), result.ratio <= 1.3);
}
BENCHMARK(OutfitPreview)->Apply(Rounds<60>);

}  // namespace
}  // namespace Kivo
