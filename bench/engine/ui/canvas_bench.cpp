// What a frame costs a full screen of the interface, short of drawing it.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/ui/build.h"

namespace Velmor {
namespace {

using namespace Ui;

/// 400 cells of an icon and a caption on a plate, of which some 30 are in view.
struct GridScreen {
  GridScreen() {
    const auto icon = std::make_shared<Sprite>(Texture::White());
    grid->content->SetHeight(100 * 180);
    for (int i = 0; i < 400; ++i) {
      const Vec2 corner = Vec2(i % 4, i / 4) * 180.0f;
      const auto cell = AddPlate(grid->content, "Cell", At(TopLeft, corner, {170, 170}), Color::White(), 20);
      AddPicture(cell, "Icon", At(Top, {0, 10}, {100, 100}), icon);
      AddLabel(cell, "Name", BottomBand(40), "夏日套装 " + std::to_string(i));
    }
  }

  void Frame() {
    world.Frame(1.0f / 60);
    benchmark::DoNotOptimize(canvas->Geometry());
  }

  World world;
  Ref<Canvas> canvas = AddCanvas(nullptr, "Canvas");
  Ref<ScrollView> grid = AddScrollView(canvas, "Grid", Fill(), Scrolls::Vertically);
};

void AtRest(benchmark::State& state) {
  GridScreen screen;
  for (auto _ : state) screen.Frame();
}
BENCHMARK(AtRest)->Unit(benchmark::kMicrosecond);

void Scrolling(benchmark::State& state) {
  GridScreen screen;
  int frame = 0;
  for (auto _ : state) {
    screen.grid->SetVerticalPosition(static_cast<float>(++frame % 1000) / 1000);
    screen.Frame();
  }
  state.counters["draws"] = static_cast<double>(screen.canvas->Geometry().Batches().size());
}
BENCHMARK(Scrolling)->Unit(benchmark::kMicrosecond);

/// With finding and opening the font.
void FirstText(benchmark::State& state) {
  for (auto _ : state) {
    World world;
    const auto canvas = AddCanvas(nullptr, "Canvas");
    AddLabel(canvas, "Title", Fill(), "选择你的形象");
    benchmark::DoNotOptimize(canvas->Geometry());
  }
}
BENCHMARK(FirstText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmor
