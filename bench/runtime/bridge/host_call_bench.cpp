// What it costs to cross JNI, in a real JVM.

#include <benchmark/benchmark.h>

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
  const World world;
  for (auto _ : state) NativeBridge::Call("Report", "report", "ev_kivo_clck", 1);
}
BENCHMARK(HostCall)->Setup(StartJvmOnce)->MinWarmUpTime(0.5)->Unit(benchmark::kMicrosecond);

/// Into Java, back through a proxy, and out again.
void ProxyRoundTrip(benchmark::State& state) {
  const Java::Object subject = Java::FindClass("fixture.Subject");
  subject.Set("kept", Java::NewProxy("fixture.Subject$Listener", "accept", [](int32_t value) { return value > 0; }));
  for (auto _ : state) benchmark::DoNotOptimize(subject.Call<bool>("tell", 1));
}
BENCHMARK(ProxyRoundTrip)->Setup(StartJvmOnce)->MinWarmUpTime(0.5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kivo
