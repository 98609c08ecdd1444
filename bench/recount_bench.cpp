// The recount against the bare directory loop it is built on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "bench/bench_install.h"
#include "bench/ratio_report.h"
#include "store/catalogue.h"

namespace {

// Kept in ascending order: PrintRatios takes the first as the baseline without a goal and prints
// the third as the largest.
constexpr int kSizes[] = {1000, 10000, 100000};

// One installation per size, made on first use and kept for the whole run.
const std::string& InstallWith(int entries) {
  static std::map<int, std::unique_ptr<bench::TempFolder>> installs;
  // A size asked for the first time yields a null pointer here, which is what triggers the
  // creation below.
  auto& install = installs[entries];
  if (!install) {
    install = std::make_unique<bench::TempFolder>("vozzalini-bench-recount");
    bench::MakeDataFolder(install->path(), entries, 0);
  }
  return install->path();
}

void BM_Recount(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  // Fetched ahead of the loop, so that creating the folder is never part of the timed work.
  const std::string& install = InstallWith(entries);
  std::int32_t counted = 0;
  for (auto _ : state) {
    counted = store::CatalogueCount(install);
    // Keeps the compiler from dropping a count whose result would otherwise go unused inside the
    // loop.
    benchmark::DoNotOptimize(counted);
  }
  // Checks the last count only. A mismatch marks the run as failed, so RatioReport keeps no time
  // of it and the program ends with 1.
  if (counted != entries) state.SkipWithError("the recount missed entries");
  state.SetItemsProcessed(state.iterations() * entries);
}

void BM_FloorReaddir(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  // The folder's name is appended with no separator, so the installation's path has to end in a
  // slash.
  const std::string folder = InstallWith(entries) + "vozzalini/";
  int counted = 0;
  for (auto _ : state) {
    counted = bench::BareDirectoryCount(folder);
    benchmark::DoNotOptimize(counted);
  }
  if (counted != entries) state.SkipWithError("the floor loop missed entries");
  state.SetItemsProcessed(state.iterations() * entries);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int size : kSizes) b->Arg(size);
  // The name "min" must stay as it is, since ReportRuns picks the aggregates to show by name. With
  // seven repetitions the median is one of the measured values, not an average of two.
  b->Repetitions(7)->ComputeStatistics("min", bench::MinStatistic)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Recount)->Apply(Sizes);
BENCHMARK(BM_FloorReaddir)->Apply(Sizes);

void PrintRatios(const bench::RatioReport& report) {
  std::printf("recount (store::CatalogueCount) against opendir/readdir over the same folder\n");
  double first_ns_per_entry = 0;
  double last_ns_per_entry = 0;
  for (int size : kSizes) {
    const std::string arg = std::string(1, '/').append(std::to_string(size));
    // The names must match the registered functions. If a filter left one out, Seconds throws and
    // the rest of this report is skipped.
    const auto& recount = report.Seconds("BM_Recount" + arg);
    const auto& floor = report.Seconds("BM_FloorReaddir" + arg);
    // Seconds per pass become nanoseconds per entry: a best pass of 0.002 s over 10000 entries is
    // 200 ns.
    const double ns_per_entry = bench::Min(recount) * 1e9 / size;
    bench::PrintFigure("recount ns per entry at " + std::to_string(size), ns_per_entry, "ns");
    bench::PrintFigure("floor ns per entry at " + std::to_string(size),
                       bench::Min(floor) * 1e9 / size, "ns");
    if (size == kSizes[0]) first_ns_per_entry = ns_per_entry;
    // Overwritten on every pass, so after the loop it holds the figure of the largest size.
    last_ns_per_entry = ns_per_entry;
  }
  // Linear growth keeps the cost of one entry flat from the smallest folder to the largest.
  std::printf("figure recount per-entry cost at %d / at %d = %.2f (1.00 is linear)\n", kSizes[2],
              kSizes[0], last_ns_per_entry / first_ns_per_entry);
  for (int size : kSizes) {
    const std::string arg = std::string(1, '/').append(std::to_string(size));
    const auto& recount = report.Seconds("BM_Recount" + arg);
    const auto& floor = report.Seconds("BM_FloorReaddir" + arg);
    const std::string label = "recount/readdir at " + std::to_string(size);
    // The goal is judged on the best repetition of each side; the ratio of the medians is only
    // printed beside it.
    const double ratio = bench::Min(recount) / bench::Min(floor);
    const double median_ratio = bench::Median(recount) / bench::Median(floor);
    if (size == kSizes[0]) {
      std::printf("ratio %s = %.2f (no goal at this size)  [median-based %.2f]\n", label.c_str(),
                  ratio, median_ratio);
    } else {
      bench::PrintRatio(label, ratio, 1.10, median_ratio);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Laid out before any timing, so no benchmark pays for the files or the cold cache.
  for (int size : kSizes) bench::BareDirectoryCount(InstallWith(size) + "vozzalini/");
  return bench::RunAndPrintRatios(argc, argv, PrintRatios);
}
