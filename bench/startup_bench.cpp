// Start-up of the launcher until its window is shown with the count, and of the player until
// its window is shown with the rebus, each against two floors started and timed the same way:
// a minimal Qt Widgets program with one button, and its own form made in straight-line code
// (for the launcher with a bare count of the same folder, for the player with no reading,
// grading or progress record), its own limit. All run with the first-frame hook preloaded,
// which ends them as their first frame reaches the screen. Peak memory is the child's own, as
// wait4 reports it.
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
#include <deque>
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
using bench::Figure;
using bench::Installation;
using bench::MapWatcher;
using bench::Program;
using bench::Since;

using bench::kFullEntries;
using bench::kGiveUpSeconds;
using bench::kRecordSizes;
using bench::kSampleEntries;

// The player's data folder: as many rebuses as the sample unless "--player-data-entries=N" says
// otherwise.
int player_data_entries = kSampleEntries;

struct Outcome {
  double shown_ms = 0;
  // Under X only: when a window with the program's title was mapped.
  std::optional<double> mapped_ms;
  long peak_kib = 0;
  std::string failure;
};

// "xcb-wm" is the X platform under a window manager, as users run it.
std::string QtPlatform(const std::string& platform) {
  return platform == "xcb-wm" ? "xcb" : platform;
}

std::vector<std::string> ChildEnvironment(const std::string& platform, const Program& program) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const bool replaced =
        std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) == 0 ||
        std::strncmp(*entry, "LD_PRELOAD=", 11) == 0 ||
        (!program.data_home.empty() && std::strncmp(*entry, "XDG_DATA_HOME=", 14) == 0);
    if (!replaced) result.emplace_back(*entry);
  }
  result.push_back("QT_QPA_PLATFORM=" + QtPlatform(platform));
  result.push_back(std::string("LD_PRELOAD=") + VOZZALINI_FIRST_FRAME_HOOK);
  if (!program.data_home.empty()) result.push_back("XDG_DATA_HOME=" + program.data_home);
  return result;
}

Outcome Launch(const Program& program, const std::string& platform, MapWatcher* watcher) {
  Outcome outcome;
  program.PutRecordBack();
  std::vector<std::string> environment = ChildEnvironment(platform, program);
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
    if (watcher != nullptr && !outcome.mapped_ms && watcher->SawMapOf(program.title)) {
      outcome.mapped_ms = Since(start) * 1e3;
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
  outcome.shown_ms = Since(start) * 1e3;
  close(pidfd);
  if (watcher != nullptr && !outcome.mapped_ms && watcher->SawMapOf(program.title)) {
    outcome.mapped_ms = outcome.shown_ms;
  }
  outcome.peak_kib = usage.ru_maxrss;
  if (outcome.failure.empty() &&
      !(WIFEXITED(status) && WEXITSTATUS(status) == bench::kFirstFrameExitCode)) {
    outcome.failure = program.path + " ended without showing a window";
  }
  if (outcome.failure.empty() && watcher != nullptr && !outcome.mapped_ms) {
    outcome.failure = "no window titled \"" + program.title + "\" was mapped";
  }
  return outcome;
}

// Until the first frame and peak memory everywhere, and under X until mapped: what a user sees
// first under a window manager; bare X maps the window before it has drawn anything, so there
// it is shown with no goal.
std::vector<Figure<Outcome>> FiguresFor(const std::string& platform) {
  std::vector<Figure<Outcome>> figures = {
      {"wall", "shown", "wall time", false, 1.10, [](const Outcome& o) { return o.shown_ms; }},
      {"peak", "peak memory", "peak memory", true, 1.10,
       [](const Outcome& o) { return static_cast<double>(o.peak_kib); }}};
  if (platform != "offscreen") {
    figures.push_back({"mapped", "mapped", "until mapped", false,
                       platform == "xcb-wm" ? std::optional<double>(1.10) : std::nullopt,
                       [](const Outcome& o) { return o.mapped_ms.value_or(0); }});
  }
  return figures;
}

const Program* minimal = nullptr;

// Each iteration starts the program measured and both floors, in the next of their orders.
void BM_Start(benchmark::State& state, std::string platform, const Installation* installation,
              std::string key) {
  std::unique_ptr<MapWatcher> watcher;
  if (platform != "offscreen") {
    watcher = std::make_unique<MapWatcher>();
    if (!watcher->Usable()) {
      state.SkipWithError("no X display");
      return;
    }
  }
  bench::RunStartUps(
      state, key, *installation, *minimal, FiguresFor(platform),
      [&](const Program& program) { return Launch(program, platform, watcher.get()); });
}

// Offscreen, and X when there is a display; under a window manager only X, as "xcb-wm".
std::vector<std::string> Platforms() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return {"offscreen"};
  if (MapWatcher watcher; watcher.Usable() && watcher.WindowManagerRunning()) return {"xcb-wm"};
  return {"offscreen", "xcb"};
}

std::string LauncherKey(const std::string& platform, int entries) {
  return platform + " at " + std::to_string(entries);
}

std::string PlayerKey(const std::string& platform, int records) {
  return platform + " with " + std::to_string(records) + " kept";
}

void PrintRatios(const bench::RatioReport& report) {
  for (const std::string& platform : Platforms()) {
    for (const int entries : {kFullEntries, kSampleEntries}) {
      bench::PrintStartUps(report,
                           "start-up until the first frame, " + platform + " (launcher over " +
                               std::to_string(entries) + " entries)",
                           "start/" + platform + "/" + std::to_string(entries),
                           LauncherKey(platform, entries),
                           {"launcher", "same-form Qt", "minimal Qt"}, FiguresFor(platform));
    }
    for (const int records : kRecordSizes) {
      bench::PrintStartUps(
          report,
          "start-up until the first frame with the rebus, " + platform + " (player with " +
              std::to_string(records) + " rebuses in its record, " +
              std::to_string(player_data_entries) + " in its data folder)",
          "player/" + platform + "/" + std::to_string(records), PlayerKey(platform, records),
          {"player", "same-form player Qt", "minimal Qt"}, FiguresFor(platform));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  player_data_entries =
      std::stoi(bench::TakeFlag(argc, argv, "player-data-entries", std::to_string(kSampleEntries)));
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

  // The player as the launcher leaves it, a rebus in its work file beside it, and its user's
  // record in a data home of the benchmark's own, put back before each start.
  static std::deque<bench::TempFolder> player_folders;
  static std::vector<Installation> player_installs;
  for (const int records : kRecordSizes) {
    const std::string folder = player_folders.emplace_back("vozzalini-bench-player").path();
    bench::MakePlayerInstallation(folder, player_data_entries, VOZZALINI_PLAYER,
                                  VOZZALINI_WORK_REBUS);
    bench::CopyExecutable(VOZZALINI_SAME_FORM_PLAYER_QT, folder + "same_form_player_qt");
    const std::string record = bench::ProgressRecordText(records);
    player_installs.push_back({{folder + "vozzalino.exe", "Vozzalino - rebus", folder + "home/",
                                folder + "home/vozzalini/", record},
                               {folder + "same_form_player_qt", "Same form player Qt",
                                folder + "home/", folder + "home/vozzalini/", record}});
  }

  for (const std::string& platform : Platforms()) {
    for (const Installation* installation : {&full_install, &sample_install}) {
      const int entries = installation == &full_install ? kFullEntries : kSampleEntries;
      bench::AsStartUpRun(benchmark::RegisterBenchmark(("start/" + platform).c_str(), BM_Start,
                                                       platform, installation,
                                                       LauncherKey(platform, entries)))
          ->Arg(entries);
    }
    for (std::size_t i = 0; i < player_installs.size(); ++i) {
      bench::AsStartUpRun(benchmark::RegisterBenchmark(("player/" + platform).c_str(), BM_Start,
                                                       platform, &player_installs[i],
                                                       PlayerKey(platform, kRecordSizes[i])))
          ->Arg(kRecordSizes[i]);
    }
  }
  return bench::RunAndPrintRatios(argc, argv, PrintRatios);
}
