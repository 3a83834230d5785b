// What it costs to cross JNI, in a real JVM.

#include <benchmark/benchmark.h>

#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "runtime/bridge/native_bridge.h"
#include "tests/engine/java/jni/test_jvm.h"

namespace Kivo {
namespace {

void StartJvmOnce(const benchmark::State&) {
  if (!Java::IsInstalled()) Java::StartTestJvm({});
}

/// The whole road: the module is looked up, then its method called with two arguments.
void HostCall(benchmark::State& state) {
  constexpr int CALLS = 1000;  // One call is too short for the clock.
  const World world;
  const double batch = Bench::MedianSeconds(state, [] {
    for (int call = 0; call < CALLS; ++call) NativeBridge::Call("Report", "report", "ev_kivo_clck", 1);
  });
  const double microseconds = state.counters["us a call"] = batch * 1e6 / CALLS;
  Bench::AddRow("a host call through JNI with two arguments", "5 µs", Format("{0:0.0} µs", microseconds),
                microseconds <= 5);
}
BENCHMARK(HostCall)->Setup(StartJvmOnce)->Apply(Bench::Rounds<500>);

/// Into Java, back through a proxy, and out again.
void ProxyRoundTrip(benchmark::State& state) {
  const Java::Object subject = Java::FindClass("fixture.Subject");
  subject.Set("kept", Java::NewProxy("fixture.Subject$Listener", "accept", [](int32_t value) { return value > 0; }));
  for (auto _ : state) benchmark::DoNotOptimize(subject.Call<bool>("tell", 1));
}
BENCHMARK(ProxyRoundTrip)->Setup(StartJvmOnce)->MinWarmUpTime(0.5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kivo
