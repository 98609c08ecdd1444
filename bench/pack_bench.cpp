// Making the shipped pack of rebuses against loading the words it is made from. The build
// makes the pack every time its sources change, so it must stay a small multiple of reading
// the word lists, and short in absolute terms on a small machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

#include "bench/ratio_report.h"
#include "generator/genera/rebus_folder.h"
#include "generator/make_rebuses.h"
#include "generator/word_data.h"
#include "rebus/reader.h"

namespace {

// As the build makes it: VOZZALINI_PACK_SIZE rebuses, seed 1, after the hand-written ones.
constexpr std::size_t kPackSize = VOZZALINI_PACK_SIZE;
constexpr std::uint64_t kPackSeed = 1;
// Each answer is drawn many times and the best drawings read: a few loadings' worth.
constexpr double kGoalRatio = 5.0;
constexpr double kGoalSeconds = 10.0;

const std::string kSource = VOZZALINI_SOURCE_DIR;

struct Words {
  generator::Dictionary dictionary;
  generator::WordLists lists;
};

Words Load() {
  return {generator::LoadDictionary(generator::kSystemDictionary),
          generator::LoadWordLists(kSource + "/generator/data")};
}

const Words& LoadedOnce() {
  static const Words words = Load();
  return words;
}

// The hand-written solutions, folded as the command folds them, so the pack skips them.
const generator::WordSet& HandWritten() {
  static const generator::WordSet used = [] {
    generator::WordSet solutions;
    const std::string folder = kSource + "/sample/vozzalini";
    for (int number : genera::ScanFolder(folder).numbers) {
      const auto file = genera::ReadFolderRebus(folder + "/" + rebus::RebusFileName(number));
      if (file.problem != rebus::RebusFileProblem::kNone || !file.has_solution) continue;
      solutions.insert(rebus::SplitLetters(rebus::FoldLetters(file.solution),
                                           rebus::WordLengths(file.solution)));
    }
    return solutions;
  }();
  return used;
}

// What one pack comes to, so that every repetition is seen to make the same one.
std::size_t PackHash(const std::vector<generator::GeneratedRebus>& pack) {
  std::size_t hash = pack.size();
  for (const auto& made : pack)
    hash = hash * 31 + std::hash<std::string>{}(generator::RebusFileText(made));
  return hash;
}

void BM_MakePack(benchmark::State& state) {
  const Words& words = LoadedOnce();
  const generator::WordSet& used = HandWritten();
  static std::size_t first_hash = 0;
  // One iteration per repetition: the pack replaced is the empty one, so no freeing is timed.
  std::vector<generator::GeneratedRebus> pack;
  generator::Figures figures;
  for (auto _ : state) {
    figures = {};
    pack =
        generator::MakeRebuses(kPackSize, kPackSeed, words.lists, words.dictionary, used, &figures);
    benchmark::DoNotOptimize(pack.data());
  }
  if (pack.size() != kPackSize) return state.SkipWithError("the pack came out short");
  const std::size_t hash = PackHash(pack);
  if (first_hash == 0) first_hash = hash;
  if (hash != first_hash) return state.SkipWithError("the same seed made another pack");
  // Where the time goes: the pool at each step, from the answers looked at to those kept.
  state.counters["answers"] = static_cast<double>(figures.answers);
  state.counters["fit"] = static_cast<double>(figures.fit);
  state.counters["tried"] = static_cast<double>(figures.candidates);
  state.counters["drawings"] = static_cast<double>(figures.drawings);
  state.counters["undrawable"] = static_cast<double>(figures.undrawable);
  state.counters["read_back"] = static_cast<double>(figures.read_back);
  state.counters["below_par"] = static_cast<double>(figures.below_par);
  state.counters["set_aside"] = static_cast<double>(figures.set_aside);
}

void BM_FloorLoadWords(benchmark::State& state) {
  // Kept past the loop, so that freeing them is not timed: the command never frees them.
  Words loaded;
  for (auto _ : state) {
    loaded = Load();
    benchmark::DoNotOptimize(loaded.dictionary.words.size());
  }
  // A missing list would make the floor cheap and the ratio meaningless.
  const Words& words = LoadedOnce();
  if (words.dictionary.words.size() < 100000 || words.lists.common.empty() ||
      words.lists.phrases.empty() || words.lists.answers.empty())
    state.SkipWithError("the dictionary or the word lists are missing");
}

BENCHMARK(BM_MakePack)
    ->Iterations(1)
    ->Repetitions(21)
    ->ComputeStatistics("min", bench::MinStatistic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorLoadWords)
    ->Iterations(1)
    ->Repetitions(21)
    ->ComputeStatistics("min", bench::MinStatistic)
    ->Unit(benchmark::kMillisecond);

bool held = true;

void PrintRatios(const bench::RatioReport& report) {
  const auto& pack = report.Seconds("BM_MakePack");
  const auto& floor = report.Seconds("BM_FloorLoadWords");
  std::printf("making the pack (%zu rebuses, seed %llu) against loading its words\n", kPackSize,
              static_cast<unsigned long long>(kPackSeed));
  bench::PrintFigure("pack", bench::Min(pack) * 1e3, "ms");
  bench::PrintFigure("floor: dictionary and word lists loaded", bench::Min(floor) * 1e3, "ms");
  held &= bench::PrintRatio("pack/load", bench::Min(pack) / bench::Min(floor), kGoalRatio,
                            bench::Median(pack) / bench::Median(floor));
  // Judged on the median: the wait a build typically has, not its luckiest one.
  const double seconds = bench::Median(pack);
  const bool fast = seconds < kGoalSeconds;
  std::printf("goal pack = %.2f s (goal < %.0f s) %s  [min %.2f s]\n", seconds, kGoalSeconds,
              fast ? "held" : "MISSED", bench::Min(pack));
  held &= fast;
}

}  // namespace

int main(int argc, char** argv) {
  // Loaded before any timing, so the first repetition finds the files in the cache too.
  LoadedOnce();
  HandWritten();
  const int status = bench::RunAndPrintRatios(argc, argv, PrintRatios);
  return status != 0 ? status : held ? 0 : 1;
}
