#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The console tables, plus every repetition kept aside: machines are noisy, so each figure
// is judged as a ratio against a floor measured in the same run, never as an absolute.
class RatioReport : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;

  // Seconds per iteration, one value per repetition, of a run named as in the table
  // ("BM_Name/10000").
  const std::vector<double>& Seconds(const std::string& run) const;
  // A user counter's value, one per repetition.
  const std::vector<double>& Counter(const std::string& run, const std::string& counter) const;
  bool Failed() const { return failed_; }

 private:
  std::map<std::string, std::vector<double>> seconds_;
  std::map<std::string, std::vector<double>> counters_;
  bool failed_ = false;
};

// Measurements taken in pairs, the real thing and its floor back to back in alternating
// order, so both meet the same moment of a noisy machine; judged by the median of the pairs'
// ratios, which a slow spell of either side cannot move far.
class Pairs {
 public:
  static Pairs& Of(const std::string& key);
  void Add(double real, double floor);
  double MedianRatio() const;
  std::size_t Count() const { return ratios_.size(); }

 private:
  std::vector<double> ratios_;
};

double Min(const std::vector<double>& values);
double Median(std::vector<double> values);

// Registered on every benchmark so the tables show the floor-like minimum too.
double MinStatistic(const std::vector<double>& values);

// Prints "ratio <label> = 1.03 (goal <= 1.10) held", with the median-based ratio beside it
// for reference; returns whether the goal held.
bool PrintRatio(const std::string& label, double ratio, double goal, double median_ratio);
// The same for paired measurements: "ratio <label> = 1.03 (goal <= 1.10) held [n pairs]".
bool PrintPairedRatio(const std::string& label, const Pairs& pairs, double goal);
void PrintFigure(const std::string& label, double value, const std::string& unit);

// Runs the registered benchmarks, repetitions interleaved at random unless the command line
// says otherwise, then hands the collected runs to print_ratios, which prints last.
int RunAndPrintRatios(int argc, char** argv,
                      const std::function<void(const RatioReport&)>& print_ratios);

}  // namespace bench
