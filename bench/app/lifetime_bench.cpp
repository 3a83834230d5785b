// The module's life from end to end: its start, a long day of opening and closing scenes, and its stop.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/engine.h"
#include "app/platform.h"
#include "avatar/model/grole_manager.h"
#include "bench/app/heap.h"
#include "bench/app/stage.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "runtime/net/sso_network.h"
#include "tests/app/scene_rounds.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;

/// The module starts once in a process, so each round of a start or a stop is a child process.
double InChildProcess(double (*round)()) {
  int ends[2];
  if (pipe(ends) != 0) throw Error("no pipe");
  double seconds = 0;
  const pid_t child = fork();
  if (child == 0) {
    seconds = round();
    _exit(write(ends[1], &seconds, sizeof seconds) == sizeof seconds ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ends[1]);
  const bool answered = read(ends[0], &seconds, sizeof seconds) == sizeof seconds;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!answered) throw Error("the round failed");
  return seconds;
}

double TimeToStart() {
  SteppedHost host;
  return SecondsOf([&] {
    host.Launch();
    while (!host.IsReady()) Engine::Frame(SteppedHost::FRAME_SECONDS);
  });
}

void Start(benchmark::State& state) {
  const double seconds = MedianOfRounds(state, [] { return InChildProcess(TimeToStart); });
  AddRow("`Engine.start` to the ready notice", "300 ms", Format("{0:0} ms", seconds * 1e3), seconds <= 0.3);
}
BENCHMARK(Start)->Apply(Rounds<9>);

struct Holdings {
  Census census;
  double residentMb;
  double heapMb;
  double heapFreeMb;
};

Holdings HoldingsOf(SteppedHost& host) {
  return {TakeCensus(host), ResidentBytes() / 1e6, HeapBytes() / 1e6, HeapFreeBytes() / 1e6};
}

void SceneRounds(benchmark::State& state) {
  constexpr int SETTLED_ROUND = 20;
  // By default the C library raises its threshold for giving a block a mapping of its own up to the largest block freed
  // so far. Once the first bundles' textures have gone, large blocks come from the heaps that small ones share, and
  // freed pages stay resident between those. A phone's allocator keeps large blocks apart and returns their pages.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  SteppedHost host;
  host.options.performanceSdk = false;  // The stand-in's keeps a record of every frame.
  host.Start();
  Platform::SetAudioOutput(std::make_shared<Speaker>());
  int round = 0;
  Holdings settled{};
  MedianSeconds(state, [&] {
    PlaySceneRound(host, round);
    // The host's own records are no memory of the module's.
    host.log.Clear();
    host.answers.Clear();
    if (++round == SETTLED_ROUND) settled = HoldingsOf(host);
  });

  const Holdings last = HoldingsOf(host);
  const double growth = last.residentMb / settled.residentMb - 1;
  const Census& a = settled.census;
  const Census& b = last.census;
  const std::string counts = Format(
      "nodes and components {0} → {1}, bundle requests {2} → {3} with {4} → {5} retains, transfers under way "
      "{6} → {7}, GPU objects {8} → {9}",
      a.sceneObjects, b.sceneObjects, a.resourceRequests, b.resourceRequests, a.retains, b.retains, a.transfers,
      b.transfers, a.gpuObjects, b.gpuObjects);
  const std::string memory = Format(
      "resident {0:0} → {1:0} MB ({2:0.0}%), heap in use {3:0.0} → {4:0.0} MB, free in the heap {5:0} → {6:0} MB",
      settled.residentMb, last.residentMb, growth * 100, settled.heapMb, last.heapMb, settled.heapFreeMb,
      last.heapFreeMb);
  AddRow("200 rounds of opening a scene, showing avatars and closing it",
         "live nodes, requests and GPU objects back where they were; resident memory within 5% of round 20",
         counts + "; " + memory, last.census == settled.census && growth <= 0.05);
}
BENCHMARK(SceneRounds)->Apply(Rounds<200>);

/// A scene has been drawn, strangers wait for their parts, and others for their descriptions.
double TimeToStop() {
  constexpr int STRANGERS = 10;
  SteppedHost host;
  host.Start();
  PlaySceneRound(host, 0);
  uint64_t user = 50001;
  for (const char* held : {"/*", "Gateway.*"}) {
    host.faults.Hold(held);
    for (int i = 0; i < STRANGERS; ++i) GRoleManager::Instance().CreateGRoleByUin(user++);
    host.Wait(0.5f);
  }
  if (host.servers.cdn.HeldTransfers() == 0) throw Error("nothing is being downloaded");
  if (SSONetwork::UnansweredCount() == 0) throw Error("no server request is waiting");

  const double seconds = SecondsOf([&] { host.Stop(); });
  const size_t lines = host.Logged().size();
  host.faults.Restore();
  if (host.Logged().size() != lines) throw Error("a late answer has reached the module");
  return seconds;
}

void Stop(benchmark::State& state) {
  const double seconds = MedianOfRounds(state, [] { return InChildProcess(TimeToStop); });
  AddRow("`Engine.stop` amid downloads and requests", "1 s; late host answers are harmless",
         Format("{0:0} ms; they are dropped", seconds * 1e3), seconds <= 1);
}
BENCHMARK(Stop)->Apply(Rounds<3>);

}  // namespace
}  // namespace Kivo
