/*
 * Runs Google Benchmark with a console reporter that keeps the numbers of single repetitions while
 * passing a shortened set of rows on to the printed table. As runs finish, ReportRuns files their
 * times and counters by name; once all are done, RunAndPrintRatios hands the filled reporter to a
 * callback, which looks the numbers up and prints them against goals. Paired measurements travel
 * separately, through a process-wide table that benchmark bodies fill and the callback reads. A
 * lookup that finds nothing throws, and RunAndPrintRatios turns that into a printed line.
 */
#include "bench/ratio_report.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace bench {

void RatioReport::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    // A failed run is still shown but leaves no time or counter behind, so a benchmark with only
    // failed repetitions makes Seconds throw later.
    if (run.error_occurred) {
      failed_ = true;
      shown.push_back(run);
      continue;
    }
    if (run.run_type == Run::RT_Aggregate) {
      // The floor-like minimum, the typical median, and the spread as cv.
      const std::string& kind = run.aggregate_name;
      if (kind == "min" || kind == "median" || kind == "cv") shown.push_back(run);
      continue;
    }
    // Keyed as the benchmark was named, without the settings appended to the table's name.
    const std::string& args = run.run_name.args;
    // BM_Recount with argument 1000 is kept as "BM_Recount/1000", even where the table shows
    // "BM_Recount/1000/repeats:7".
    const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
    const double iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(run.iterations, 1));
    // The accumulated time covers the whole repetition: 0.5 s over 2000 iterations is kept as
    // 0.00025 s.
    seconds_[name].push_back(run.real_accumulated_time / iterations);
    // Counter() must build the same key, name and counter joined by a newline.
    for (const auto& [counter, value] : run.counters)
      counters_[name + "\n" + counter].push_back(value);
  }
  // Repetitions are summed up by their aggregates; a single run is shown as it is.
  ConsoleReporter::ReportRuns(shown.empty() ? runs : shown);
}

const std::vector<double>& RatioReport::Seconds(const std::string& run) const {
  const auto found = seconds_.find(run);
  if (found == seconds_.end()) throw std::runtime_error("no measurement of " + run);
  return found->second;
}

const std::vector<double>& RatioReport::Counter(const std::string& run,
                                                const std::string& counter) const {
  const auto found = counters_.find(run + "\n" + counter);
  if (found == counters_.end()) throw std::runtime_error("no counter " + counter + " of " + run);
  return found->second;
}

Pairs& Pairs::Of(const std::string& key) {
  static std::map<std::string, Pairs> all;
  // Asking for an unknown key creates an empty entry, which PrintStartUps sees as a count of 0. A
  // map does not move its elements, so references handed out earlier survive new keys.
  return all[key];
}

void Pairs::Add(double real, double floor) {
  // A floor of zero or less gives no usable ratio and is dropped, so Count() can be lower than the
  // number of calls.
  if (floor > 0) ratios_.push_back(real / floor);
}

double Pairs::MedianRatio() const {
  if (ratios_.empty()) throw std::runtime_error("no pairs measured");
  return Median(ratios_);
}

double Min(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Four sorted values 1, 2, 4, 8 give middle = 2 and so (2 + 4) / 2 = 3.
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double MinStatistic(const std::vector<double>& values) { return Min(values); }

bool PrintRatio(const std::string& label, double ratio, double goal, double median_ratio) {
  // The unrounded ratio decides: 1.104 against a goal of 1.10 prints as 1.10 and is still MISSED.
  const bool held = ratio <= goal;
  std::printf("ratio %s = %.2f (goal <= %.2f) %s  [median-based %.2f]\n", label.c_str(), ratio,
              goal, held ? "held" : "MISSED", median_ratio);
  return held;
}

bool PrintPairedRatio(const std::string& label, const Pairs& pairs, double goal) {
  const double ratio = pairs.MedianRatio();
  const bool held = ratio <= goal;
  std::printf("ratio %s = %.2f (goal <= %.2f) %s  [median of %zu pairs]\n", label.c_str(), ratio,
              goal, held ? "held" : "MISSED", pairs.Count());
  return held;
}

void PrintFigure(const std::string& label, double value, const std::string& unit) {
  std::printf("figure %s = %.2f %s\n", label.c_str(), value, unit.c_str());
}

int RunAndPrintRatios(int argc, char** argv,
                      const std::function<void(const RatioReport&)>& print_ratios) {
  std::vector<char*> args(argv, argv + argc);
  bool interleaving_chosen = false;
  for (int i = 1; i < argc; ++i) {
    interleaving_chosen |= std::strstr(argv[i], "random_interleaving") != nullptr;
  }
  // Interleaved repetitions spread slow spells of a shared machine over every benchmark
  // instead of letting one of them take all of it.
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  // Goes right after the program's name, which must therefore be present in argv.
  if (!interleaving_chosen) args.insert(args.begin() + 1, interleave);
  // Counted before the closing null is added, as argc leaves out argv's terminator.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  RatioReport report(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                           : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  std::fflush(stdout);
  std::printf("\n");
  try {
    print_ratios(report);
  } catch (const std::exception& e) {
    // A filter may leave a floor out; there is then nothing to divide by.
    std::printf("no ratios: %s\n", e.what());
  }
  std::fflush(stdout);
  // Only a benchmark that reported an error gives 1; a missed goal is told in the output alone.
  return report.Failed() ? 1 : 0;
}

}  // namespace bench
