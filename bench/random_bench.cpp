// The random command's whole path through the real window, against the sum of its floors:
// the directory loop, a plain copy of one rebus and a plain start of the same player.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/guard.h"
#include "app/qt/Unit1.h"
#include "bench/bench_install.h"
#include "bench/ratio_report.h"
#include "platform/own_path.h"
#include "store/installation.h"
#include "store/launch.h"

extern char** environ;

namespace {

constexpr int kEntries = 10000;
constexpr std::size_t kRebusBytes = 4096;

struct Install {
  bench::TempFolder folder{"vozzalini-bench-random"};
  std::unique_ptr<TForm1> form;
  std::string Data() const { return folder.path() + "vozzalini/"; }
  std::string Player() const { return folder.path() + "vozzalino.exe"; }
};
Install* install = nullptr;

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Rebuses drawn as the command draws them, among those it can name.
std::string DrawnRebus(std::minstd_rand& draw) {
  return *store::RebusFilePathFromNumber(install->folder.path(),
                                         static_cast<std::int32_t>(draw() % 9999) + 1);
}

// The real start does not wait for the player (a detached thread reaps it), so no timed part
// here waits either: every child is gone before the next iteration, waited for untimed.
void WaitUntilNoChildren() {
  for (;;) {
    siginfo_t info{};
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD) return;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

bool PlainCopy(const std::string& source, const std::string& dest) {
  char buffer[kRebusBytes];
  const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  const ssize_t got = read(in, buffer, sizeof buffer);
  const int out = open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const ssize_t put = write(out, buffer, static_cast<std::size_t>(got));
  close(out);
  close(in);
  return got == static_cast<ssize_t>(kRebusBytes) && put == got;
}

// The child, or 0 when it could not be started.
pid_t PlainSpawn(std::string& program) {
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? pid : 0;
}

void Reap(pid_t pid) {
  int status = 0;
  while (pid != 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// One click of the real button; the player it starts is gone before this returns, waited for
// after the timing.
double TimedCommand(TForm1& form) {
  const auto start = Clock::now();
  form.Button1Click(form.Button1);
  const double seconds = Since(start);
  WaitUntilNoChildren();
  QApplication::processEvents();
  return seconds;
}

// The three floors one after the other, in the command's order, on a rebus drawn the same way.
// Summed within one run rather than measured apart: apart, each would run with the caches its
// own loop keeps warm, which no part of the command ever finds.
double TimedFloors(std::minstd_rand& draw) {
  const std::string rebus = DrawnRebus(draw);
  std::string player = install->Player();
  const auto start = Clock::now();
  benchmark::DoNotOptimize(bench::BareDirectoryCount(install->Data()));
  const bool copied = PlainCopy(rebus, install->folder.path() + "floor-copy.txt");
  const pid_t child = PlainSpawn(player);
  const double seconds = Since(start);
  Reap(child);
  if (!copied || child == 0) throw std::runtime_error("the floors failed");
  return seconds;
}

void BM_RandomCommand(benchmark::State& state) {
  TForm1& form = *install->form;
  std::minstd_rand draw(12345);
  double floors = 0;
  bool floors_first = false;
  for (auto _ : state) {
    try {
      floors_first = !floors_first;
      const double floor = floors_first ? TimedFloors(draw) : 0;
      const double command = TimedCommand(form);
      const double paired_floor = floors_first ? floor : TimedFloors(draw);
      state.SetIterationTime(command);
      floors += paired_floor;
      bench::Pairs::Of("command").Add(command, paired_floor);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  state.counters["floors_us"] =
      benchmark::Counter(floors * 1e6, benchmark::Counter::kAvgIterations);
}

// The command's parts through the code it runs, each to set beside its own floor, to tell
// where an excess comes from.
void BM_PartRecount(benchmark::State& state) {
  TForm1& form = *install->form;
  for (auto _ : state) {
    const auto start = Clock::now();
    form.Button2Click(form.Button2);
    state.SetIterationTime(Since(start));
  }
  QApplication::processEvents();
}

void BM_PartCopy(benchmark::State& state) {
  const std::string work_file = store::WorkFilePath(install->folder.path());
  std::minstd_rand draw(12345);
  for (auto _ : state) {
    const std::string rebus = DrawnRebus(draw);
    const auto start = Clock::now();
    store::CopyFileStreamed(rebus, work_file);
    state.SetIterationTime(Since(start));
  }
}

void BM_PartStart(benchmark::State& state) {
  const std::string player = install->Player();
  for (auto _ : state) {
    const auto start = Clock::now();
    store::StartPlayer(player, nullptr);
    state.SetIterationTime(Since(start));
    WaitUntilNoChildren();
  }
}

void BM_FloorReaddir(benchmark::State& state) {
  const std::string folder = install->Data();
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(bench::BareDirectoryCount(folder));
    state.SetIterationTime(Since(start));
  }
}

void BM_FloorCopy(benchmark::State& state) {
  const std::string dest = install->folder.path() + "floor-copy.txt";
  std::minstd_rand draw(12345);
  for (auto _ : state) {
    const std::string rebus = DrawnRebus(draw);
    const auto start = Clock::now();
    const bool copied = PlainCopy(rebus, dest);
    state.SetIterationTime(Since(start));
    if (!copied) {
      state.SkipWithError("the plain copy failed");
      break;
    }
  }
}

void BM_FloorSpawn(benchmark::State& state) {
  std::string player = install->Player();
  for (auto _ : state) {
    const auto start = Clock::now();
    const pid_t child = PlainSpawn(player);
    state.SetIterationTime(Since(start));
    if (child == 0) {
      state.SkipWithError("the plain start failed");
      break;
    }
    Reap(child);
  }
}

void Timed(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Repetitions(5)
      ->ComputeStatistics("min", bench::MinStatistic)
      ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RandomCommand)->Apply(Timed);
BENCHMARK(BM_PartRecount)->Apply(Timed);
BENCHMARK(BM_PartCopy)->Apply(Timed);
BENCHMARK(BM_PartStart)->Apply(Timed);
BENCHMARK(BM_FloorReaddir)->Apply(Timed);
BENCHMARK(BM_FloorCopy)->Apply(Timed);
BENCHMARK(BM_FloorSpawn)->Apply(Timed);

void PrintRatios(const bench::RatioReport& report) {
  std::printf("random command (TForm1::Button1Click, %d entries, %zu-byte rebus, offscreen)\n",
              kEntries, kRebusBytes);
  bench::PrintFigure("random command", bench::Min(report.Seconds("BM_RandomCommand")) * 1e6, "us");
  bench::PrintFigure("its floors summed in one run",
                     bench::Min(report.Counter("BM_RandomCommand", "floors_us")), "us");
  double apart = 0;
  for (const char* floor : {"BM_FloorReaddir", "BM_FloorCopy", "BM_FloorSpawn"}) {
    apart += bench::Min(report.Seconds(floor));
  }
  bench::PrintFigure("its floors measured apart, added up", apart * 1e6, "us");
  const char* parts[][2] = {{"BM_PartRecount", "BM_FloorReaddir"},
                            {"BM_PartCopy", "BM_FloorCopy"},
                            {"BM_PartStart", "BM_FloorSpawn"}};
  for (const auto& [part, floor] : parts) {
    std::printf("ratio %s/%s = %.2f (no goal)  [median-based %.2f]\n", part, floor,
                bench::Min(report.Seconds(part)) / bench::Min(report.Seconds(floor)),
                bench::Median(report.Seconds(part)) / bench::Median(report.Seconds(floor)));
  }
  bench::PrintPairedRatio("random command/its floors", bench::Pairs::Of("command"), 1.25);
}

}  // namespace

int main(int argc, char** argv) {
  // The real window, on the platform that needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  QApplication::setApplicationName("Vozzalini 1.0");

  Install fixture;
  install = &fixture;
  bench::MakeDataFolder(fixture.folder.path(), kEntries, kRebusBytes);
  bench::CopyExecutable(VOZZALINI_INSTANT_PLAYER, fixture.Player());
  platform::FixExePathForTesting(fixture.folder.path() + "vozzalini.exe");
  app::SetFailureDisplay(
      [](const std::string& text) { std::fprintf(stderr, "failure shown: %s\n", text.c_str()); });
  fixture.form = std::make_unique<TForm1>();
  fixture.form->show();
  QApplication::processEvents();

  const int status = bench::RunAndPrintRatios(argc, argv, PrintRatios);
  fixture.form.reset();
  return status;
}
