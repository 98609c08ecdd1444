// Start-up of the launcher until its window is shown with the count, against two floors
// started and timed the same way: a minimal Qt Widgets program with one button, and the same
// form made in straight-line code with a bare count of the same folder, the launcher's own
// limit. All three run with the first-frame hook preloaded, which ends them as their first
// frame reaches the screen. Peak memory is the child's own, as wait4 reports it.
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
#include <utility>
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

constexpr int kFullEntries = 10000;
constexpr int kSampleEntries = 15;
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

const Program* minimal = nullptr;

// The launcher and its same-form floor, in one installation.
struct Installation {
  Program launcher;
  Program same_form;
};

// A ratio with no goal, for the one-button floor, which is not the window's own limit.
void PrintPlainRatio(const std::string& label, const bench::Pairs& pairs) {
  std::printf("ratio %s = %.2f (no goal)  [median of %zu pairs]\n", label.c_str(),
              pairs.MedianRatio(), pairs.Count());
}

// Each iteration starts the launcher and both floors, in the next of their orders; the
// launcher's time is the iteration's, the floors' go beside it.
void BM_Start(benchmark::State& state, std::string platform, const Installation* installation) {
  std::unique_ptr<MapWatcher> watcher;
  if (platform != "offscreen") {
    watcher = std::make_unique<MapWatcher>();
    if (!watcher->Usable()) {
      state.SkipWithError("no X display");
      return;
    }
  }
  const std::string key = platform + " at " + std::to_string(state.range(0));
  // Both floors' times, the three peaks, the three map times.
  double sums[8] = {};
  std::size_t& turn = bench::TurnsOf(key);
  for (auto _ : state) {
    const auto [real, same, floor] = bench::LaunchInTurn<3>(
        turn++, {&installation->launcher, &installation->same_form, minimal},
        [&](const Program& program) { return Launch(program, platform, watcher.get()); });
    std::string failure = real.failure;
    for (const Outcome* other : {&same, &floor}) {
      if (failure.empty()) failure = other->failure;
    }
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
    state.SetIterationTime(real.shown_seconds);
    const double real_map_ms = real.mapped_seconds.value_or(0) * 1e3;
    const double same_map_ms = same.mapped_seconds.value_or(0) * 1e3;
    const double floor_map_ms = floor.mapped_seconds.value_or(0) * 1e3;
    const double values[8] = {same.shown_seconds * 1e3,
                              floor.shown_seconds * 1e3,
                              static_cast<double>(real.peak_kib),
                              static_cast<double>(same.peak_kib),
                              static_cast<double>(floor.peak_kib),
                              real_map_ms,
                              same_map_ms,
                              floor_map_ms};
    for (int i = 0; i < 8; ++i) sums[i] += values[i];
    bench::Pairs::Of("wall " + key).Add(real.shown_seconds, floor.shown_seconds);
    bench::Pairs::Of("peak " + key).Add(real.peak_kib, floor.peak_kib);
    bench::Pairs::Of("mapped " + key).Add(real_map_ms, floor_map_ms);
    bench::Pairs::Of("same wall " + key).Add(real.shown_seconds, same.shown_seconds);
    bench::Pairs::Of("same peak " + key).Add(real.peak_kib, same.peak_kib);
    bench::Pairs::Of("same mapped " + key).Add(real_map_ms, same_map_ms);
  }
  const char* names[8] = {"same_form_ms",        "minimal_ms",       "peak_KiB",
                          "same_form_peak_KiB",  "minimal_peak_KiB", "mapped_ms",
                          "same_form_mapped_ms", "minimal_mapped_ms"};
  for (int i = 0; i < (watcher ? 8 : 5); ++i) {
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
    for (const int entries : {kFullEntries, kSampleEntries}) {
      const std::string key = platform + " at " + std::to_string(entries);
      const std::string run = "start/" + platform + "/" + std::to_string(entries);
      // A filter may have left this one out.
      if (bench::Pairs::Of("wall " + key).Count() == 0) continue;
      std::printf("start-up until the first frame, %s (launcher over %d entries)\n",
                  platform.c_str(), entries);
      bench::PrintFigure("launcher shown " + key, bench::Min(report.Seconds(run)) * 1e3, "ms");
      bench::PrintFigure("same-form Qt shown " + key,
                         bench::Min(report.Counter(run, "same_form_ms")), "ms");
      bench::PrintFigure("minimal Qt shown " + key, bench::Min(report.Counter(run, "minimal_ms")),
                         "ms");
      bench::PrintFigure("launcher peak memory " + key,
                         bench::Median(report.Counter(run, "peak_KiB")) / 1024, "MiB");
      bench::PrintFigure("same-form Qt peak memory " + key,
                         bench::Median(report.Counter(run, "same_form_peak_KiB")) / 1024, "MiB");
      bench::PrintFigure("minimal Qt peak memory " + key,
                         bench::Median(report.Counter(run, "minimal_peak_KiB")) / 1024, "MiB");
      if (platform != "offscreen") {
        bench::PrintFigure("launcher mapped " + key, bench::Min(report.Counter(run, "mapped_ms")),
                           "ms");
        bench::PrintFigure("same-form Qt mapped " + key,
                           bench::Min(report.Counter(run, "same_form_mapped_ms")), "ms");
        bench::PrintFigure("minimal Qt mapped " + key,
                           bench::Min(report.Counter(run, "minimal_mapped_ms")), "ms");
        PrintPlainRatio("start-up until mapped launcher/minimal " + key,
                        bench::Pairs::Of("mapped " + key));
        // Until mapped is what a user sees first under a window manager; bare X maps the
        // window before it has drawn anything, so there it is shown with no goal.
        if (platform == "xcb-wm") {
          bench::PrintPairedRatio("start-up until mapped launcher/same-form " + key,
                                  bench::Pairs::Of("same mapped " + key), 1.10);
        } else {
          PrintPlainRatio("start-up until mapped launcher/same-form " + key,
                          bench::Pairs::Of("same mapped " + key));
        }
      }
      PrintPlainRatio("start-up wall time launcher/minimal " + key,
                      bench::Pairs::Of("wall " + key));
      PrintPlainRatio("start-up peak memory launcher/minimal " + key,
                      bench::Pairs::Of("peak " + key));
      bench::PrintPairedRatio("start-up wall time launcher/same-form " + key,
                              bench::Pairs::Of("same wall " + key), 1.10);
      bench::PrintPairedRatio("start-up peak memory launcher/same-form " + key,
                              bench::Pairs::Of("same peak " + key), 1.10);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The launcher as users install it, beside a data folder it counts as it starts, and the
  // same-form floor beside it, counting the same folder: a full installation, and one as
  // small as the sample the archive ships, where the window's own cost shows.
  bench::TempFolder full("vozzalini-bench-startup");
  bench::TempFolder sample("vozzalini-bench-startup");
  for (const auto& [folder, entries] :
       {std::pair{&full, kFullEntries}, std::pair{&sample, kSampleEntries}}) {
    bench::MakeDataFolder(folder->path(), entries, 0);
    bench::CopyExecutable(VOZZALINI_LAUNCHER, folder->path() + "vozzalini.exe");
    bench::CopyExecutable(VOZZALINI_SAME_FORM_QT, folder->path() + "same_form_qt");
  }
  static const Installation full_install{{full.path() + "vozzalini.exe", "Vozzalini 1.0"},
                                         {full.path() + "same_form_qt", "Same form Qt"}};
  static const Installation sample_install{{sample.path() + "vozzalini.exe", "Vozzalini 1.0"},
                                           {sample.path() + "same_form_qt", "Same form Qt"}};
  static const Program minimal_program{VOZZALINI_MINIMAL_QT, "Minimal Qt"};
  minimal = &minimal_program;

  for (const std::string& platform : Platforms()) {
    for (const Installation* installation : {&full_install, &sample_install}) {
      bench::AsStartUpRun(benchmark::RegisterBenchmark(("start/" + platform).c_str(), BM_Start,
                                                       platform, installation))
          ->Arg(installation == &full_install ? kFullEntries : kSampleEntries);
    }
  }
  return bench::RunAndPrintRatios(argc, argv, PrintRatios);
}
