// Timing for the benchmarks that end in a row of the table. They run a fixed number of rounds and give the median,
// which neither a cold first round nor another process's turn on the core can move far.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace Bench {

/// `BENCHMARK(Work)->Apply(Rounds<100>)`: the function is entered once, and says itself how long each round took.
template <int COUNT>
void Rounds(benchmark::internal::Benchmark* work) {
  work->Iterations(COUNT)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// By the wall clock, since the graphics driver works on threads of its own.
template <class Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that this thread has had, for work that draws nothing and so waits for no other thread.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> samples) {
  const auto middle = samples.begin() + std::ssize(samples) / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

/// Runs the rounds. `round` gives the seconds of its own that count.
template <class Round>
double MedianOfRounds(benchmark::State& state, Round&& round) {
  std::vector<double> samples;
  for (auto _ : state) state.SetIterationTime(samples.emplace_back(round()));
  return Median(samples);
}

template <class Work>
double MedianSeconds(benchmark::State& state, Work&& work) {
  return MedianOfRounds(state, [&] { return SecondsOf(work); });
}

struct Comparison {
  double seconds;
  double floorSeconds;
  double ratio;
};

/// Runs a round of the work and one of its floor in turn, so that the machine's moods fall on both alike.
template <class Round, class FloorRound>
Comparison Compare(benchmark::State& state, Round&& round, FloorRound&& floorRound) {
  std::vector<double> floors;
  std::vector<double> ratios;
  const double seconds = MedianOfRounds(state, [&] {
    const double taken = round();
    ratios.push_back(taken / floors.emplace_back(floorRound()));
    return taken;
  });
  return {seconds, Median(floors), state.counters["ratio"] = Median(ratios)};
}

}  // namespace Bench
