// Loading and saving the progress record of 10,000 rebuses, as the player does at start and
// after a check, against reading and writing a file of the same size in the same run. Both
// write the way a save file must be written, to a new file flushed to the disk and renamed
// into place, so the ratio is what the record's reading, merging, writing and lock add.
// The goal is judged on the common round, where the file is as the player left it; the round
// where another player saved in between, so that the save reads, merges and writes the whole
// record, is shown beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "bench/bench_install.h"
#include "bench/ratio_report.h"
#include "platform/atomic_file.h"
#include "platform/whole_file.h"
#include "player/progress_file.h"
#include "player/progress_store.h"

namespace {

constexpr std::size_t kRebuses = 10000;

// A record as a keen player's: every rebus opened, most with letters left in their boxes,
// about half solved (a third of those with aids), a few shown.
player::ProgressRecord KeenRecord() {
  std::mt19937_64 draw(23);
  player::ProgressRecord record;
  const std::u32string letters = U"ABCDEFGHILMNOPQRSTUVZÀÈÉÌÒÙ";
  while (record.size() < kRebuses) {
    player::RebusProgress& rebus = record[draw()];
    rebus.opened = 1797000000 + static_cast<std::int64_t>(draw() % 1000000);
    rebus.updated = rebus.opened + 600;
    const std::size_t boxes = 6 + draw() % 14;
    for (std::size_t box = 0; box < boxes; ++box) {
      rebus.boxes.letters += draw() % 4 == 0 ? U'\0' : letters[draw() % letters.size()];
    }
    if (draw() % 3 == 0) rebus.boxes.given = {0, static_cast<int>(boxes) - 1};
    if (draw() % 2 == 0) {
      rebus.solved = rebus.opened + 900;
      rebus.aids = static_cast<int>(rebus.boxes.given.size());
    }
    if (draw() % 10 == 0) rebus.shown = rebus.opened + 300;
  }
  return record;
}

struct Folders {
  bench::TempFolder record{"vozzalini-bench-progress"};
  bench::TempFolder merged{"vozzalini-bench-merged"};
  bench::TempFolder plain{"vozzalini-bench-plain"};
  std::string text;
  // The same record as another player saved it, one rebus further on.
  std::string other_text;
};

Folders& Prepared() {
  static const std::unique_ptr<Folders> folders = [] {
    auto made = std::make_unique<Folders>();
    player::ProgressRecord record = KeenRecord();
    made->text = player::FormatProgress(record);
    player::RebusProgress& other = std::next(record.begin(), kRebuses / 2)->second;
    other.updated += 60;
    other.boxes.letters[0] = U'Z';
    made->other_text = player::FormatProgress(record);
    platform::ReplaceFileAtomically(made->record.path() + player::kProgressFileName, made->text);
    platform::ReplaceFileAtomically(made->plain.path() + "plain.txt", made->text);
    return made;
  }();
  return *folders;
}

// The player's round: load at start, one rebus checked, the save that follows.
void BM_ProgressLoadSave(benchmark::State& state) {
  const Folders& folders = Prepared();
  std::int64_t now = 1798000000;
  bool whole = true;
  for (auto _ : state) {
    auto store =
        std::make_unique<player::ProgressStore>(folders.record.path(), [&now] { return now++; });
    const player::RebusKey key = store->record().begin()->first;
    store->Keep(key, {U"ABC", {}});
    whole = store->Save() && store->record().size() == kRebuses && whole;
    // The record is freed when the player closes, neither loading nor saving: not timed.
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  if (!whole) state.SkipWithError("the record was not kept whole");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folders.text.size()));
}

// The same round when another player saved between the load and the save (their file put in
// place outside the timing).
void BM_ProgressLoadMergeSave(benchmark::State& state) {
  const Folders& folders = Prepared();
  const std::string path = folders.merged.path() + player::kProgressFileName;
  std::int64_t now = 1798000000;
  bool whole = true;
  for (auto _ : state) {
    state.PauseTiming();
    platform::ReplaceFileAtomically(path, folders.text);
    state.ResumeTiming();
    player::ProgressStore store(folders.merged.path(), [&now] { return now++; });
    state.PauseTiming();
    platform::ReplaceFileAtomically(path, folders.other_text);
    state.ResumeTiming();
    const player::RebusKey key = store.record().begin()->first;
    store.Keep(key, {U"ABC", {}});
    whole = store.Save() && store.record().size() == kRebuses && whole;
  }
  if (!whole) state.SkipWithError("the record was not kept whole");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folders.text.size()));
}

// The same bytes read once and written once, safely.
void BM_FloorReadWrite(benchmark::State& state) {
  const Folders& folders = Prepared();
  const std::string path = folders.plain.path() + "plain.txt";
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = platform::ReadFileIfAny(path).value_or("");
    platform::ReplaceFileAtomically(path, text);
    size = text.size();
    benchmark::DoNotOptimize(size);
  }
  if (size != folders.text.size()) state.SkipWithError("the plain file changed size");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folders.text.size()));
}

void Settings(benchmark::internal::Benchmark* b) {
  b->Repetitions(9)->ComputeStatistics("min", bench::MinStatistic)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ProgressLoadSave)->Apply(Settings);
BENCHMARK(BM_ProgressLoadMergeSave)->Apply(Settings);
BENCHMARK(BM_FloorReadWrite)->Apply(Settings);

void PrintRatios(const bench::RatioReport& report) {
  const auto& real = report.Seconds("BM_ProgressLoadSave");
  const auto& floor = report.Seconds("BM_FloorReadWrite");
  std::printf(
      "progress record of %zu rebuses (%zu bytes): load and save against reading and "
      "writing the same bytes\n",
      kRebuses, Prepared().text.size());
  bench::PrintFigure("load and save", bench::Min(real) * 1e3, "ms");
  bench::PrintFigure("read and write", bench::Min(floor) * 1e3, "ms");
  bench::PrintRatio("progress load and save/read and write", bench::Min(real) / bench::Min(floor),
                    2.0, bench::Median(real) / bench::Median(floor));
  // No goal: another player's save between two of this one's is the rare round.
  const auto& merged = report.Seconds("BM_ProgressLoadMergeSave");
  bench::PrintFigure("load, merge with another player's save and save", bench::Min(merged) * 1e3,
                     "ms");
  bench::PrintFigure("that against read and write", bench::Min(merged) / bench::Min(floor),
                     "times");
}

}  // namespace

int main(int argc, char** argv) {
  Prepared();
  return bench::RunAndPrintRatios(argc, argv, PrintRatios);
}
