// Start-up of the launcher until its window is shown with the count, against a minimal Qt
// Widgets program with one button, started and timed the same way: both run with the
// first-frame hook preloaded, which ends them as their first frame reaches the screen. Peak
// memory is the child's own, as wait4 reports it.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_install.h"
#include "bench/first_frame_exit.h"
#include "bench/ratio_report.h"
#include "bench/start_pair.h"
#include "bench/x_map_watch.h"

extern char** environ;

namespace {

using bench::Clock;
using bench::MapWatcher;
using bench::Program;
using bench::Since;

constexpr int kEntries = 10000;
constexpr int kGiveUpSeconds = 30;

struct Outcome {
  double shown_seconds = 0;
  // Under X only: when a window with the program's title was mapped.
  std::optional<double> mapped_seconds;
  long peak_kib = 0;
  std::string failure;
};

// "xcb-wm" is the X platform under a window manager, as users run it.
std::string QtPlatform(const std::string& platform) {
  return platform == "xcb-wm" ? "xcb" : platform;
}

std::vector<std::string> ChildEnvironment(const std::string& platform) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0 &&
        std::strncmp(*entry, "LD_PRELOAD=", 11) != 0) {
      result.emplace_back(*entry);
    }
  }
  result.push_back("QT_QPA_PLATFORM=" + QtPlatform(platform));
  result.push_back(std::string("LD_PRELOAD=") + VOZZALINI_FIRST_FRAME_HOOK);
  return result;
}

Outcome Launch(const Program& program, const std::string& platform, MapWatcher* watcher) {
  Outcome outcome;
  std::vector<std::string> environment = ChildEnvironment(platform);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = program.path;
  char* argv[] = {path.data(), nullptr};
  // Qt's start-up warnings would only cost the terminal's time.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  pid_t pid = 0;
  const auto start = Clock::now();
  const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    outcome.failure = "cannot start " + program.path;
    return outcome;
  }
  // Its end wakes the same poll as the display's events.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  for (bool ended = false; !ended;) {
    if (watcher != nullptr && !outcome.mapped_seconds && watcher->SawMapOf(program.title)) {
      outcome.mapped_seconds = Since(start);
    }
    pollfd fds[2] = {{pidfd, POLLIN, 0}, {watcher ? watcher->Fd() : -1, POLLIN, 0}};
    const int ready = poll(fds, 2, kGiveUpSeconds * 1000);
    if (ready == 0) {
      kill(pid, SIGKILL);
      outcome.failure = program.path + " showed nothing in time";
    }
    ended = ready == 0 || (fds[0].revents & POLLIN) != 0;
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  outcome.shown_seconds = Since(start);
  close(pidfd);
  if (watcher != nullptr && !outcome.mapped_seconds && watcher->SawMapOf(program.title)) {
    outcome.mapped_seconds = outcome.shown_seconds;
  }
  outcome.peak_kib = usage.ru_maxrss;
  if (outcome.failure.empty() &&
      !(WIFEXITED(status) && WEXITSTATUS(status) == bench::kFirstFrameExitCode)) {
    outcome.failure = program.path + " ended without showing a window";
  }
  if (outcome.failure.empty() && watcher != nullptr && !outcome.mapped_seconds) {
    outcome.failure = "no window titled \"" + program.title + "\" was mapped";
  }
  return outcome;
}

const Program* launcher = nullptr;
const Program* minimal = nullptr;

// Each iteration starts both programs, in alternating order; the launcher's time is the
// iteration's, the minimal program's goes beside it.
void BM_Start(benchmark::State& state, std::string platform) {
  std::unique_ptr<MapWatcher> watcher;
  if (platform != "offscreen") {
    watcher = std::make_unique<MapWatcher>();
    if (!watcher->Usable()) {
      state.SkipWithError("no X display");
      return;
    }
  }
  double sums[5] = {};  // minimal's time, both peaks, both map times
  bool launcher_first = false;
  for (auto _ : state) {
    launcher_first = !launcher_first;
    const auto [real, floor] = bench::LaunchPair(
        launcher_first, *launcher, *minimal,
        [&](const Program& program) { return Launch(program, platform, watcher.get()); });
    const std::string failure = real.failure.empty() ? floor.failure : real.failure;
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
    state.SetIterationTime(real.shown_seconds);
    const double real_map_ms = real.mapped_seconds.value_or(0) * 1e3;
    const double floor_map_ms = floor.mapped_seconds.value_or(0) * 1e3;
    const double values[5] = {floor.shown_seconds * 1e3, static_cast<double>(real.peak_kib),
                              static_cast<double>(floor.peak_kib), real_map_ms, floor_map_ms};
    for (int i = 0; i < 5; ++i) sums[i] += values[i];
    bench::Pairs::Of("wall " + platform).Add(real.shown_seconds, floor.shown_seconds);
    bench::Pairs::Of("peak " + platform).Add(real.peak_kib, floor.peak_kib);
    bench::Pairs::Of("mapped " + platform).Add(real_map_ms, floor_map_ms);
  }
  const char* names[5] = {"minimal_ms", "peak_KiB", "minimal_peak_KiB", "mapped_ms",
                          "minimal_mapped_ms"};
  for (int i = 0; i < (watcher ? 5 : 3); ++i) {
    state.counters[names[i]] = benchmark::Counter(sums[i], benchmark::Counter::kAvgIterations);
  }
}

// Offscreen, and X when there is a display; under a window manager only X, as "xcb-wm".
std::vector<std::string> Platforms() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return {"offscreen"};
  if (MapWatcher watcher; watcher.Usable() && watcher.WindowManagerRunning()) return {"xcb-wm"};
  return {"offscreen", "xcb"};
}

void PrintRatios(const bench::RatioReport& report) {
  for (const std::string& platform : Platforms()) {
    const std::string run = "start/" + platform;
    std::printf("start-up until the first frame, %s (launcher over %d entries)\n", platform.c_str(),
                kEntries);
    bench::PrintFigure("launcher shown " + platform, bench::Min(report.Seconds(run)) * 1e3, "ms");
    bench::PrintFigure("minimal Qt shown " + platform,
                       bench::Min(report.Counter(run, "minimal_ms")), "ms");
    bench::PrintFigure("launcher peak memory " + platform,
                       bench::Median(report.Counter(run, "peak_KiB")) / 1024, "MiB");
    bench::PrintFigure("minimal Qt peak memory " + platform,
                       bench::Median(report.Counter(run, "minimal_peak_KiB")) / 1024, "MiB");
    if (platform == "xcb") {
      bench::PrintFigure("launcher mapped xcb", bench::Min(report.Counter(run, "mapped_ms")), "ms");
      bench::PrintFigure("minimal Qt mapped xcb",
                         bench::Min(report.Counter(run, "minimal_mapped_ms")), "ms");
      std::printf(
          "ratio start-up until mapped launcher/minimal xcb = %.2f (no goal)  "
          "[median of %zu pairs]\n",
          bench::Pairs::Of("mapped xcb").MedianRatio(), bench::Pairs::Of("mapped xcb").Count());
    }
    if (platform == "xcb-wm") {
      // As users see it: until the window manager shows the window in its frame.
      bench::PrintFigure("launcher mapped xcb-wm", bench::Min(report.Counter(run, "mapped_ms")),
                         "ms");
      bench::PrintFigure("minimal Qt mapped xcb-wm",
                         bench::Min(report.Counter(run, "minimal_mapped_ms")), "ms");
      bench::PrintPairedRatio("start-up until mapped launcher/minimal xcb-wm",
                              bench::Pairs::Of("mapped xcb-wm"), 1.15);
    }
    bench::PrintPairedRatio("start-up wall time launcher/minimal " + platform,
                            bench::Pairs::Of("wall " + platform), 1.15);
    bench::PrintPairedRatio("start-up peak memory launcher/minimal " + platform,
                            bench::Pairs::Of("peak " + platform), 1.10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The launcher as users install it, beside a data folder it counts as it starts.
  bench::TempFolder install("vozzalini-bench-startup");
  bench::MakeDataFolder(install.path(), kEntries, 0);
  bench::CopyExecutable(VOZZALINI_LAUNCHER, install.path() + "vozzalini.exe");
  static const Program launcher_program{install.path() + "vozzalini.exe", "Vozzalini 1.0"};
  static const Program minimal_program{VOZZALINI_MINIMAL_QT, "Minimal Qt"};
  launcher = &launcher_program;
  minimal = &minimal_program;

  for (const std::string& platform : Platforms()) {
    bench::AsStartUpRun(
        benchmark::RegisterBenchmark(("start/" + platform).c_str(), BM_Start, platform));
  }
  return bench::RunAndPrintRatios(argc, argv, PrintRatios);
}
