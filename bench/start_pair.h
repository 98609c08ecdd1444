#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <map>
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

// Starts the measured program and its floors one after the other, each turn in the next of
// their orders, so that over the turns a slow spell of the machine falls on every side alike,
// and each program follows each other one as often: the end of a program leaves work behind
// (a window manager unmanaging its window) that slows whichever starts next. Returns the
// outcomes in the order the programs were given, the measured program's first.
template <std::size_t N, typename Launch>
auto LaunchInTurn(std::size_t turn, const std::array<const Program*, N>& programs, Launch launch) {
  std::array<std::size_t, N> order;
  for (std::size_t i = 0; i < N; ++i) order[i] = i;
  std::size_t orders = 1;
  for (std::size_t i = 2; i <= N; ++i) orders *= i;
  for (std::size_t i = 0; i < turn % orders; ++i) std::next_permutation(order.begin(), order.end());
  std::array<decltype(launch(*programs[0])), N> outcomes;
  for (const std::size_t which : order) outcomes[which] = launch(*programs[which]);
  return outcomes;
}

// The turns taken so far by the run of that name, across its repetitions.
inline std::size_t& TurnsOf(const std::string& run) {
  static std::map<std::string, std::size_t> turns;
  return turns[run];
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
