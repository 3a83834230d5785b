// Entering the two-person room again, with its bundles and the pair's parts in the disk cache.
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/format.h"
#include "standin/host/stepped_host.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;
using Velmor::Format;

void EnterRoomWarm(benchmark::State& state) {
  SteppedHost host;
  host.options.performanceSdk = false;  // The stand-in's keeps a record of every frame.
  host.Start();
  const Standin::Arguments enter{int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false};
  const auto reports = [&] { return host.Calls("Performance.reportFullLoaded").size(); };
  const auto enterAndShow = [&] {
    const size_t before = reports();
    host.Ask("RoomSceneBridge.EnterRoom", enter);
    host.StepUntil([&] { return reports() > before; }, "the first full frame");
  };
  host.OpenScene("RoomLoadingScene");
  enterAndShow();  // Fills the cache.

  const double seconds = MedianOfRounds(state, [&] {
    host.CloseScene("RoomLoadingScene");
    host.OpenScene("RoomLoadingScene");
    return SecondsOf(enterAndShow);
  });
  AddRow("entering a room from a warm cache to its first full frame", "500 ms", Format("{0:0} ms", seconds * 1e3),
         seconds <= 0.5);
}
BENCHMARK(EnterRoomWarm)->Apply(Rounds<12>);

}  // namespace
}  // namespace Kivo
