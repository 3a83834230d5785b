// The mall as the user feels it: how many frames pass from a tap on a good whose bundle is in memory to the avatar on
// the stage wearing it.
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/role_mall_scene.h"
#include "standin/host/stepped_host.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;

/// The mall on its tops page, with every top's bundle loaded once.
class TopsPage {
public:
  explicit TopsPage(SteppedHost& host) : m_host(host) {
    host.Start();
    Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "1:0");
    host.OpenScene("RoleMallScene", R"({"from":"1"})");
    host.StepUntil([] { return Mall() && Mall()->IsUiReady() && Tab() && !Tab()->ShownGoods().empty(); });
    host.Wait(2);
  }

  /// The first owned tops of one part that the avatar does not wear.
  std::vector<int> OwnedTops(size_t count) const {
    std::vector<int> indexes;
    const auto worn = Role()->GetAvatarIdList();
    const auto& goods = Tab()->ShownGoods();
    for (int index = 0; index < std::ssize(goods) && indexes.size() < count; ++index) {
      const auto& good = goods[index];
      if (good->balance > 0 && good->parts.size() == 1 && !std::ranges::count(worn, good->parts[0])) {
        indexes.push_back(index);
      }
    }
    return indexes;
  }

  /// Taps the good's cell as a finger would, and counts the frames from the one in which the finger comes down to the
  /// one that shows the avatar in the good: the press, and then the lift, in which the cell is clicked.
  int FramesToWear(int index) {
    const Ref<GRoleBaseGridView> grid = Tab()->GetNode().FindComponent<GRoleBaseGridView>();
    const Rect box = grid->GetCellByIndex(index)->ScreenRect();
    const float x = box.x + box.width / 2;
    const float y = static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2;
    const int part = Tab()->ShownGoods()[index]->parts[0];

    Input::ReportTouch(0, TouchPhase::Began, x, y);
    m_host.Step();
    Input::ReportTouch(0, TouchPhase::Ended, x, y);
    int frames = 1;
    do {
      m_host.Step();
      ++frames;
    } while (!Wears(part) && frames < 300);
    m_host.Wait(2);  // The try-on motion ends.
    return frames;
  }

private:
  static Ref<RoleMallScene> Mall() { return Scenes::FindComponent<RoleMallScene>(); }
  static Ref<GRole> Role() { return Mall()->GetGRole(); }
  static Ref<GRoleBasePartViewController> Tab() {
    for (const auto& tab : Mall()->m_DIYVC->Tabs()) {
      if (tab && tab->GetNode().IsActive()) return tab;
    }
    return nullptr;
  }
  /// Dressed in the top, and showing it.
  static bool Wears(int part) {
    const Ref<GRole> role = Role();
    const auto top = role->GetPart(AvatarPartType::Top);
    return role->isReady() && std::ranges::count(role->GetAvatarIdList(), part) == 1 && top &&
           top->GetNode().IsActive();
  }

  SteppedHost& m_host;
};

void TapToWear(benchmark::State& state) {
  SteppedHost host;
  TopsPage page(host);
  const std::vector<int> tops = page.OwnedTops(2);
  if (tops.size() < 2) return state.SkipWithError("the user owns too few tops");
  for (const int index : tops) page.FramesToWear(index);  // Their bundles are in memory from now on.

  std::vector<double> frames;
  int round = 0;
  for (auto _ : state) frames.push_back(page.FramesToWear(tops[round++ % 2]));
  const double median = Median(frames);
  state.counters["frames"] = median;
  AddRow("A tap on a good whose bundle is in memory, from the press to the frame that shows the avatar wearing it",
         "2 frames", Format("{0:0} frames", median), median <= 2);
}
BENCHMARK(TapToWear)->Iterations(10);

}  // namespace
}  // namespace Kivo
