// PROSSIMO (F4) against opening the player afresh on the same rebus, in the same run: the next
// rebus found, copied over the work file and shown in the window already open, against the
// built player started on that rebus until its first frame (the hook the start-up benchmark
// preloads ends it there). Both on Qt's offscreen platform. The goal: half or less. Beside it,
// as a figure, a new window opened on the rebus in this process, the start of a program aside.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_install.h"
#include "bench/first_frame_exit.h"
#include "bench/ratio_report.h"
#include "platform/path.h"
#include "player/progress_store.h"
#include "player/qt/player_window.h"
#include "player/session.h"
#include "player/work_file.h"
#include "rebus/installation_names.h"

namespace {

// A data folder of this many rebuses, each its own; PROSSIMO goes from the first to the second.
constexpr int kRebuses = 100;

std::string RebusText(int number) {
  return "QUALC 1   3 MA " + std::to_string(number) + "\n\n(8 5)\n---\nQUALCUNO TREMA\n";
}

struct Installation {
  bench::TempFolder folder{"vozzalini-bench-next"};
  std::string install_dir;
  std::string data_dir;
};

Installation& Prepared() {
  static const std::unique_ptr<Installation> made = [] {
    auto installation = std::make_unique<Installation>();
    const std::string sep = platform::kPathSeparator;
    installation->install_dir = installation->folder.path() + "gioco" + sep;
    installation->data_dir = installation->folder.path() + "dati" + sep;
    std::filesystem::create_directories(installation->install_dir + rebus::kDataFolderName);
    std::filesystem::create_directories(installation->data_dir);
    bench::CopyExecutable(VOZZALINI_PLAYER, installation->install_dir + rebus::kPlayerFileName);
    for (int number = 1; number <= kRebuses; ++number) {
      bench::WriteWholeFile(
          installation->install_dir + rebus::kDataFolderName + sep + rebus::RebusFileName(number),
          RebusText(number));
    }
    return installation;
  }();
  return *made;
}

// The player as it starts on the work file: read, its session opened, its window shown.
std::unique_ptr<player::PlayerWindow> Start(const Installation& installation) {
  auto window = std::make_unique<player::PlayerWindow>(
      player::Session(player::ReadWorkFile(installation.install_dir + rebus::kWorkFileName),
                      player::ProgressStore(installation.data_dir), installation.install_dir));
  window->show();
  QApplication::processEvents();
  return window;
}

void BM_NextRebus(benchmark::State& state) {
  const Installation& installation = Prepared();
  bool opened = true;
  for (auto _ : state) {
    state.PauseTiming();
    bench::WriteWholeFile(installation.install_dir + rebus::kWorkFileName, RebusText(1));
    auto window = Start(installation);
    state.ResumeTiming();
    window->NextRebus();
    QApplication::processEvents();
    state.PauseTiming();
    opened = opened && window->windowTitle() == QStringLiteral("Vozzalino - REBUS 0002");
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (!opened) state.SkipWithError("PROSSIMO did not open rebus 0002");
}

// The same rebus, 0002, in a new window of this process.
void BM_FreshWindow(benchmark::State& state) {
  const Installation& installation = Prepared();
  bench::WriteWholeFile(installation.install_dir + rebus::kWorkFileName, RebusText(2));
  for (auto _ : state) {
    auto window = Start(installation);
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// The built player started beside the work file, as the launcher starts it, until its first
// frame; its record in a data folder of its own. True when it showed one.
bool StartProgram(const Installation& installation) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0 &&
        std::strncmp(*entry, "LD_PRELOAD=", 11) != 0 &&
        std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0) {
      environment.emplace_back(*entry);
    }
  }
  environment.emplace_back("QT_QPA_PLATFORM=offscreen");
  environment.emplace_back(std::string("LD_PRELOAD=") + VOZZALINI_FIRST_FRAME_HOOK);
  environment.emplace_back("XDG_DATA_HOME=" + installation.data_dir);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = installation.install_dir + rebus::kPlayerFileName;
  char* argv[] = {path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == bench::kFirstFrameExitCode;
}

// The floor: the same rebus, 0002, opened by the player started afresh on it.
void BM_StartedPlayer(benchmark::State& state) {
  const Installation& installation = Prepared();
  bench::WriteWholeFile(installation.install_dir + rebus::kWorkFileName, RebusText(2));
  bool shown = true;
  for (auto _ : state) shown = StartProgram(installation) && shown;
  if (!shown) state.SkipWithError("the player showed no frame");
}

void Settings(benchmark::internal::Benchmark* b) {
  b->Repetitions(9)->ComputeStatistics("min", bench::MinStatistic)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NextRebus)->Apply(Settings);
BENCHMARK(BM_FreshWindow)->Apply(Settings);
BENCHMARK(BM_StartedPlayer)->Apply(Settings);

bool held = true;

void PrintRatios(const bench::RatioReport& report) {
  const auto& next = report.Seconds("BM_NextRebus");
  const auto& started = report.Seconds("BM_StartedPlayer");
  const auto& window = report.Seconds("BM_FreshWindow");
  std::printf("PROSSIMO (F4) against the player started afresh on the same rebus\n");
  bench::PrintFigure("PROSSIMO", bench::Min(next) * 1e3, "ms");
  bench::PrintFigure("player started afresh, to its first frame", bench::Min(started) * 1e3, "ms");
  bench::PrintFigure("new window in the same process", bench::Min(window) * 1e3, "ms");
  held = bench::PrintRatio("PROSSIMO/started afresh", bench::Min(next) / bench::Min(started), 0.5,
                           bench::Median(next) / bench::Median(started));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Prepared();
  const int status = bench::RunAndPrintRatios(argc, argv, PrintRatios);
  return status != 0 ? status : held ? 0 : 1;
}
