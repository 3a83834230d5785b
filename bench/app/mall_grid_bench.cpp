// The mall's goods grid as a fling carries it through 300 goods: the grid's recycling, the cells' binding and the
// canvas's work, short of drawing.
#include "bench/app/heap.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "scenes/mall/clothes/clothes_layout.h"

namespace Kivo {
namespace {

using namespace Bench;
using namespace Ui;

constexpr int GOODS = 300;
/// Units a second: a brisk fling, which the grid would slow; here it keeps its speed from end to end.
constexpr float FLING_SPEED = 4000;
constexpr float FRAME = 1.0f / 60;

/// The tops page as the mall shows it, bound as a part tab binds its cells.
struct GoodsPage {
  GoodsPage() {
    Node::Assemble("Page", canvas->GetNode(), [&](Node& root) {
      root.AddComponent<Element>()->SetPlace(BottomBand(760));
      grid = AddGoodsGrid(root, "Grid");
      cellTemplate = ElementOf(AddClothCellTemplate(root, "CellTemplate"));
    });
    for (int i = 0; i < GOODS; ++i) {
      auto good = std::make_shared<RoleGood>();
      good->goodId = good->iconId = 100000 + i;
      good->parts = {100000 + i};
      good->priceInfo.isFree = i % 7 != 0;
      good->balance = i % 5 != 0;
      if (i % 11 == 0) good->activityInfo = ActivityInfo{1, "https://example.invalid/activity"};
      goods.push_back(good);
      auto sprite = std::make_shared<Sprite>(Texture::White());
      sprite->name = std::to_string(good->iconId);
      atlas->sprites.push_back(sprite);
    }
    grid->StartShow(cellTemplate, GOODS, [this](int index, const Ref<Element>& cell) {
      const auto view = cell->GetNode().GetComponent<GRoleBaseGridViewCell>();
      view->SetBaseModel(goods[index], index, selected, [](int, const Ref<GRoleBaseGridViewCell>&) {});
      view->SetSpriteAtlas(atlas);
    });
    // Through the whole list and back once, so that every node that a screenful needs exists.
    for (int i = 0; i < 2 * Travel(); ++i) Frame();
  }

  int Travel() const {
    return static_cast<int>((grid->content->Height() - grid->viewport->Height()) / (FLING_SPEED * FRAME));
  }

  /// Onwards to the end, then back to the start.
  void Frame() {
    const int travel = Travel();
    const int step = m_frame++ % (2 * travel);
    const float position =
        step < travel ? 1 - static_cast<float>(step) / travel : static_cast<float>(step - travel) / travel;
    grid->SetVerticalPosition(position);
    world.Frame(FRAME);
    benchmark::DoNotOptimize(canvas->Geometry());
  }

  World world;
  Ref<Canvas> canvas = AddCanvas(nullptr, "Canvas");
  Ref<GRoleBaseGridView> grid;
  Ref<Element> cellTemplate;
  std::vector<std::shared_ptr<const RoleGood>> goods;
  std::shared_ptr<const std::vector<int>> selected = std::make_shared<std::vector<int>>(std::vector<int>{3, 40});
  std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>();

private:
  int m_frame = 0;
};

void GoodsGridFling(benchmark::State& state) {
  GoodsPage page;
  const int frames = 2 * page.Travel();
  int framesThatAllocate = 0;
  const double seconds = MedianOfRounds(state, [&] {
    std::vector<double> cpu(frames);
    framesThatAllocate = 0;
    for (double& taken : cpu) {
      const size_t allocations = AllocationCount();
      const double start = ThreadSeconds();
      page.Frame();
      taken = ThreadSeconds() - start;
      if (AllocationCount() != allocations) ++framesThatAllocate;
    }
    return Median(cpu);
  });
  state.counters["cells"] = static_cast<double>(page.grid->content->GetNode().ChildCount());
  AddRow("a frame of the mall's clothes grid of 300 goods at a fling, drawing left out",
         "0.2 ms of CPU, no heap allocation",
         Format("{0:0.000} ms, allocations in {1} of {2} frames, {3} cell nodes", seconds * 1e3, framesThatAllocate,
                frames, page.grid->content->GetNode().ChildCount()),
         seconds <= 0.2e-3 && framesThatAllocate == 0);
}
BENCHMARK(GoodsGridFling)->Apply(Rounds<5>);

}  // namespace
}  // namespace Kivo
