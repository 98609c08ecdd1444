// I MIEI REBUS over a data folder of 10,000 rebus files, in the Qt player's real window on the
// offscreen platform: the panel opened with its key, then the window left to its idle steps
// until the whole folder is listed. Two ratios, each against a floor of the same run: the
// longest stretch the window's thread spent in one pass of its event loop against the 100 ms
// a window may stay busy without seeming frozen (goal: 1 or less), and the whole reading
// against reading the same files' bytes bare, which says what the reader and the rows cost
// beside the disk. The folder is read on a thread of its own; the window's thread takes the
// rows as they come, and passes of it are timed with a millisecond of idling between them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_install.h"
#include "bench/ratio_report.h"
#include "platform/path.h"
#include "platform/whole_file.h"
#include "player/progress_store.h"
#include "player/qt/player_window.h"
#include "player/session.h"
#include "player/work_file.h"
#include "rebus/installation_names.h"
#include "rebus/rebus_file.h"

namespace {

// Files 0000 to 9999, as the start-up benchmark's folder: 0000 is outside the numbering, so
// the list holds the other 9,999, as many as four digits number.
constexpr int kFiles = 10000;
constexpr int kRebuses = rebus::kLastRebusNumber;
// A window's thread busy longer than this reads as a frozen window.
constexpr double kBoundSeconds = 0.1;

struct Installation {
  bench::TempFolder folder{"vozzalini-bench-list"};
  std::string install_dir;
  std::string data_dir;
};

// The slowest rebus to grade found while this was written: sixteen words, each read in two
// ways by its own, which the reader sifts until its own bound, about 50 ms.
std::string SlowestRebus() {
  std::string puzzle;
  std::string solution;
  for (int pair = 0; pair < 8; ++pair) {
    puzzle += "DA S DA NA S NA ";
    solution += "STRADA STRANA ";
  }
  return puzzle + "\n---\n" + solution + "\n";
}

// The hand-written rebuses, over and over, each file read and graded as a real one is; with
// slow, one file in a hundred the slowest to grade instead.
Installation& Prepared(bool slow) {
  static std::unique_ptr<Installation> made[2];
  std::unique_ptr<Installation>& installation = made[slow ? 1 : 0];
  if (installation) return *installation;
  installation = std::make_unique<Installation>();
  const std::string sep = platform::kPathSeparator;
  installation->install_dir = installation->folder.path() + "gioco" + sep;
  installation->data_dir = installation->folder.path() + "dati" + sep;
  std::filesystem::create_directories(installation->install_dir + rebus::kDataFolderName);
  std::filesystem::create_directories(installation->data_dir);
  std::vector<std::string> samples;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    samples.push_back(*platform::ReadFileIfAny(entry.path().string()));
  }
  std::sort(samples.begin(), samples.end());
  for (int number = 0; number < kFiles; ++number) {
    bench::WriteWholeFile(
        installation->install_dir + rebus::kDataFolderName + sep + rebus::RebusFileName(number),
        slow && number % 100 == 50 ? SlowestRebus()
                                   : samples[static_cast<std::size_t>(number) % samples.size()]);
  }
  bench::WriteWholeFile(installation->install_dir + rebus::kWorkFileName, samples[1]);
  return *installation;
}

void BM_ListPanel(benchmark::State& state) {
  const Installation& installation = Prepared(state.range(0) != 0);
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  bool listed = true;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<player::PlayerWindow>(
        player::Session(player::ReadWorkFile(installation.install_dir + rebus::kWorkFileName),
                        player::ProgressStore(installation.data_dir), installation.install_dir));
    window->show();
    QApplication::processEvents();
    state.ResumeTiming();
    window->ToggleList();
    while (window->ReadingList()) {
      const Clock::time_point start = Clock::now();
      QApplication::processEvents();
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
      // Idle between passes, as a window waits for its events, outside the passes timed.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.PauseTiming();
    listed = listed && window->ListOpen() && window->ListedRows() == kRebuses;
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["longest_ms"] = longest * 1e3;
  if (!listed) state.SkipWithError("the panel did not list every rebus");
}

// The floor: the same files' bytes, read one after the other and nothing more done with them.
void BM_BareBytes(benchmark::State& state) {
  const Installation& installation = Prepared(false);
  const std::string folder =
      installation.install_dir + rebus::kDataFolderName + platform::kPathSeparator;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int number = 0; number < kFiles; ++number) {
      bytes +=
          platform::ReadFileUpTo(folder + rebus::RebusFileName(number), rebus::kMaxRebusFileBytes)
              .bytes.size();
    }
  }
  benchmark::DoNotOptimize(bytes);
}

void Settings(benchmark::internal::Benchmark* b) {
  b->Repetitions(5)
      ->Iterations(1)
      ->ComputeStatistics("min", bench::MinStatistic)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ListPanel)->Arg(0)->Arg(1)->Apply(Settings);
BENCHMARK(BM_BareBytes)->Apply(Settings);

bool held = true;

void PrintRatios(const bench::RatioReport& report) {
  const auto& listing = report.Seconds("BM_ListPanel/0");
  const auto& bare = report.Seconds("BM_BareBytes");
  std::printf("I MIEI REBUS over a folder of %d files\n", kFiles);
  bench::PrintFigure("the whole folder listed", bench::Min(listing) * 1e3, "ms");
  bench::PrintFigure("the same files' bytes read bare", bench::Min(bare) * 1e3, "ms");
  bench::PrintFigure("the folder with one slowest rebus in a hundred, listed",
                     bench::Min(report.Seconds("BM_ListPanel/1")) * 1e3, "ms");
  for (const char* run : {"BM_ListPanel/0", "BM_ListPanel/1"}) {
    const auto& longest = report.Counter(run, "longest_ms");
    const double worst = *std::max_element(longest.begin(), longest.end());
    bench::PrintFigure(std::string("longest pass of the window's thread, worst run, ") + run, worst,
                       "ms");
    held =
        bench::PrintRatio(std::string("longest pass/100 ms, ") + run, worst / (kBoundSeconds * 1e3),
                          1.0, bench::Median(longest) / (kBoundSeconds * 1e3)) &&
        held;
  }
  // The reader's pass over each rebus and the rows drawn, beside the disk: about 2.2 when
  // measured first, held to 3.
  held = bench::PrintRatio("listed/bytes read bare", bench::Min(listing) / bench::Min(bare), 3.0,
                           bench::Median(listing) / bench::Median(bare)) &&
         held;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Prepared(false);
  Prepared(true);
  const int status = bench::RunAndPrintRatios(argc, argv, PrintRatios);
  return status != 0 ? status : held ? 0 : 1;
}
