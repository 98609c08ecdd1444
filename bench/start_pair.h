#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_install.h"
#include "bench/ratio_report.h"

namespace bench {

// A full installation, and one as small as the sample the archive ships, where the window's
// own cost shows.
inline constexpr int kFullEntries = 10000;
inline constexpr int kSampleEntries = 15;
// The player's runs: an empty progress record and a keen player's.
inline constexpr int kRecordSizes[] = {0, 10000};
// A program that shows nothing in this long has failed.
inline constexpr int kGiveUpSeconds = 30;

// The value of "--<name>=value", taken off the command line before Google Benchmark reads it;
// `fallback` when it is not there.
inline std::string TakeFlag(int& argc, char** argv, const std::string& name, std::string fallback) {
  const std::string flag = "--" + name + "=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) {
      fallback = argv[i] + flag.size();
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return fallback;
}

// A program a start-up benchmark starts, and the title its window is known by.
struct Program {
  std::string path;
  std::string title;
  // Where the program keeps its user's data (XDG_DATA_HOME); empty: left as it is.
  std::string data_home = {};
  // The folder of the user's progress record, and the record the program finds there at every
  // start; none when empty.
  std::string record_folder = {};
  std::string record = {};

  // A start keeps the rebus it opens, so the record is put back before every start, outside
  // the timing.
  void PutRecordBack() const {
    if (!record_folder.empty()) bench::PutRecordBack(record_folder, record);
  }
};

// The program measured and its same-form floor, in one installation.
struct Installation {
  Program measured;
  Program same_form;
};

// What the three programs of a start-up run are called in its figures.
struct Names {
  std::string measured;
  std::string same_form;
  std::string minimal;
};

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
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

// A start-up run as every start-up benchmark has it: timed by hand, five turns in each of five
// repetitions, with the minimum beside the median.
inline benchmark::internal::Benchmark* AsStartUpRun(benchmark::internal::Benchmark* run) {
  return run->UseManualTime()
      ->Iterations(5)
      ->Repetitions(5)
      ->ComputeStatistics("min", MinStatistic)
      ->Unit(benchmark::kMillisecond);
}

// One figure taken of each program at every start, in milliseconds, or in KiB for memory.
template <typename Outcome>
struct Figure {
  // Its counters and pairs: "wall", "peak", "mapped".
  std::string name;
  // In the printed figures ("shown") and ratios ("wall time").
  std::string shown_as;
  std::string ratio_as;
  bool memory;
  // Against the same-form floor; none: printed with no goal.
  std::optional<double> goal;
  double (*of)(const Outcome&);
};

// A ratio with no goal, for the one-button floor, which is not the window's own limit.
inline void PrintPlainRatio(const std::string& label, const Pairs& pairs) {
  std::printf("ratio %s = %.2f (no goal)  [median of %zu pairs]\n", label.c_str(),
              pairs.MedianRatio(), pairs.Count());
}

// Each iteration starts the measured program and both floors, in the next of their orders;
// the first figure of the measured program is the iteration's time, every figure of every
// program goes to the counters, and each is paired with the measured program's, keyed by `key`.
// A program that fails stops the run with its message.
template <typename Outcome, typename Launch>
void RunStartUps(benchmark::State& state, const std::string& key, const Installation& installation,
                 const Program& minimal, const std::vector<Figure<Outcome>>& figures,
                 Launch launch) {
  std::vector<std::array<double, 3>> sums(figures.size());
  std::size_t& turn = TurnsOf(key);
  for (auto _ : state) {
    const auto outcomes = LaunchInTurn<3>(
        turn++, {&installation.measured, &installation.same_form, &minimal}, launch);
    for (const Outcome& outcome : outcomes) {
      if (!outcome.failure.empty()) {
        state.SkipWithError(outcome.failure.c_str());
        return;
      }
    }
    state.SetIterationTime(figures.front().of(outcomes[0]) / 1e3);
    for (std::size_t f = 0; f < figures.size(); ++f) {
      std::array<double, 3> values;
      for (std::size_t p = 0; p < 3; ++p) values[p] = figures[f].of(outcomes[p]);
      for (std::size_t p = 0; p < 3; ++p) sums[f][p] += values[p];
      Pairs::Of(figures[f].name + " " + key).Add(values[0], values[2]);
      Pairs::Of("same " + figures[f].name + " " + key).Add(values[0], values[1]);
    }
  }
  for (std::size_t f = 0; f < figures.size(); ++f) {
    const char* prefixes[3] = {"", "same_form_", "minimal_"};
    for (std::size_t p = 0; p < 3; ++p) {
      state.counters[prefixes[p] + figures[f].name] =
          benchmark::Counter(sums[f][p], benchmark::Counter::kAvgIterations);
    }
  }
}

// The figures of one run and their ratios: times as the minimum over the repetitions, memory
// as the median, each ratio the median of the per-turn ratios. Nothing when a filter left the
// run out.
template <typename Outcome>
void PrintStartUps(const RatioReport& report, const std::string& title, const std::string& run,
                   const std::string& key, const Names& names,
                   const std::vector<Figure<Outcome>>& figures) {
  if (Pairs::Of(figures.front().name + " " + key).Count() == 0) return;
  std::printf("%s\n", title.c_str());
  for (const Figure<Outcome>& figure : figures) {
    const std::string* programs[3] = {&names.measured, &names.same_form, &names.minimal};
    const char* prefixes[3] = {"", "same_form_", "minimal_"};
    for (std::size_t p = 0; p < 3; ++p) {
      const std::vector<double>& values = report.Counter(run, prefixes[p] + figure.name);
      PrintFigure(*programs[p] + " " + figure.shown_as + " " + key,
                  figure.memory ? Median(values) / 1024 : Min(values),
                  figure.memory ? "MiB" : "ms");
    }
  }
  for (const Figure<Outcome>& figure : figures) {
    const std::string label = "start-up " + figure.ratio_as + " " + names.measured + "/";
    PrintPlainRatio(label + "minimal " + key, Pairs::Of(figure.name + " " + key));
    const Pairs& same = Pairs::Of("same " + figure.name + " " + key);
    if (figure.goal) {
      PrintPairedRatio(label + "same-form " + key, same, *figure.goal);
    } else {
      PrintPlainRatio(label + "same-form " + key, same);
    }
  }
}

}  // namespace bench
