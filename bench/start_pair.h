#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include "bench/ratio_report.h"

namespace bench {

// A program a start-up benchmark starts, and the title its window is known by.
struct Program {
  std::string path;
  std::string title;
};

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts the program measured and its floor one after the other, taking turns at going
// first, so a slow spell of the machine falls on both sides of the pairs alike. Returns the
// measured program's outcome first.
template <typename Launch>
auto LaunchPair(bool measured_first, const Program& measured, const Program& floor, Launch launch) {
  decltype(launch(measured)) measured_outcome;
  decltype(launch(floor)) floor_outcome;
  if (measured_first) measured_outcome = launch(measured);
  floor_outcome = launch(floor);
  if (!measured_first) measured_outcome = launch(measured);
  return std::pair{std::move(measured_outcome), std::move(floor_outcome)};
}

// Starts the measured program and its floors one after the other, each turn starting with the
// next of them, so a slow spell of the machine falls on every side alike. Returns the outcomes
// in the order the programs were given, the measured program's first.
template <std::size_t N, typename Launch>
auto LaunchInTurn(std::size_t turn, const std::array<const Program*, N>& programs, Launch launch) {
  std::array<decltype(launch(*programs[0])), N> outcomes;
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t which = (turn + i) % N;
    outcomes[which] = launch(*programs[which]);
  }
  return outcomes;
}

// A start-up run as every start-up benchmark has it: timed by hand, five pairs in each of five
// repetitions, with the minimum beside the median.
inline benchmark::internal::Benchmark* AsStartUpRun(benchmark::internal::Benchmark* run) {
  return run->UseManualTime()
      ->Iterations(5)
      ->Repetitions(5)
      ->ComputeStatistics("min", MinStatistic)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
