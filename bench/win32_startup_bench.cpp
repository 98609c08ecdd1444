// Start-up of the Win32 launcher under wine64 until its window is shown, against two floors
// from the Windows build, started the same way: a minimal Win32 program with one push button,
// and the same form made in straight-line code with a bare count of the same folder, the
// launcher's own limit.
// The benchmark brings its own X display and keeps the wine server of a private prefix
// running, so what is timed is the program, not the start of wine's own processes. A window
// counts as shown when the X server maps it; the program is then ended. Peak memory is the
// wine process's own, as wait4 reports it: under wine the Windows program is that Linux
// process.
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
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_install.h"
#include "bench/ratio_report.h"
#include "bench/start_pair.h"
#include "bench/x_map_watch.h"

extern char** environ;

namespace {

using bench::Clock;
using bench::Program;
using bench::Since;

// A full installation, as the Qt start-up benchmark has it, and one as small as the sample
// the archive ships, where the window's own cost shows.
constexpr int kFullEntries = 10000;
constexpr int kSampleEntries = 15;
constexpr int kGiveUpSeconds = 30;

struct Outcome {
  double mapped_seconds = 0;
  long peak_kib = 0;
  std::string failure;
};

pid_t Spawn(const std::vector<std::string>& command, int keep_fd = -1) {
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Wine's and the server's chatter would only cost the terminal's time.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, 3);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
  return pid;
}

int WaitFor(pid_t pid, rusage* usage = nullptr) {
  int status = 0;
  while (wait4(pid, &status, 0, usage) < 0 && errno == EINTR) {
  }
  return status;
}

void RunToEnd(const std::vector<std::string>& command) {
  const int status = WaitFor(Spawn(command));
  if (!WIFEXITED(status)) throw std::runtime_error(command.back() + " did not end by itself");
}

// A private X display and a wine prefix whose server runs from the first program to the
// last; both ended at the end, the prefix kept in the build folder for the next run.
class WineSession {
 public:
  explicit WineSession(const std::string& prefix) {
    StartDisplay();
    setenv("WINEPREFIX", prefix.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    // The programs need neither Mono nor Gecko, and the prefix gets no menu entries.
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d", 1);
    // A server left by an interrupted run goes first.
    EndServer();
    RunToEnd({VOZZALINI_WINESERVER, "-p"});
    RunToEnd({VOZZALINI_WINE64, "wineboot", "-i"});
  }
  ~WineSession() {
    EndServer();
    if (display_pid_ > 0) {
      kill(display_pid_, SIGTERM);
      WaitFor(display_pid_);
    }
  }
  WineSession(const WineSession&) = delete;
  WineSession& operator=(const WineSession&) = delete;

  const std::string& Display() const { return display_; }

 private:
  void StartDisplay() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
    // -noreset: a server that starts over when its last client leaves can drop one connecting.
    display_pid_ = Spawn(
        {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
        fds[1]);
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, kGiveUpSeconds * 1000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
  }

  static void EndServer() {
    WaitFor(Spawn({VOZZALINI_WINESERVER, "-k"}));
    WaitFor(Spawn({VOZZALINI_WINESERVER, "-w"}));
  }

  pid_t display_pid_ = -1;
  std::string display_;
};

// Starts the program under wine64, waits until its window is mapped, then ends it.
Outcome Launch(const Program& program, bench::MapWatcher& watcher) {
  Outcome outcome;
  const auto start = Clock::now();
  const pid_t pid = Spawn({VOZZALINI_WINE64, program.path});
  // Its end wakes the same poll as the display's events.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  std::optional<double> mapped;
  for (bool ended = false; !ended && !mapped;) {
    pollfd fds[2] = {{pidfd, POLLIN, 0}, {watcher.Fd(), POLLIN, 0}};
    const int ready = poll(fds, 2, kGiveUpSeconds * 1000);
    if (watcher.SawMapOf(program.title)) mapped = Since(start);
    if (ready == 0) outcome.failure = program.path + " showed nothing in time";
    ended = ready == 0 || (fds[0].revents & POLLIN) != 0;
  }
  kill(pid, SIGKILL);
  rusage usage{};
  const int status = WaitFor(pid, &usage);
  close(pidfd);
  outcome.peak_kib = usage.ru_maxrss;
  if (mapped) {
    outcome.mapped_seconds = *mapped;
  } else if (outcome.failure.empty()) {
    outcome.failure = program.path + " ended (status " + std::to_string(status) +
                      ") without showing a window titled \"" + program.title + "\"";
  }
  return outcome;
}

const Program* minimal = nullptr;
bench::MapWatcher* watcher = nullptr;

// The two floors a launcher is measured against, in one installation.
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
void BM_Win32Start(benchmark::State& state, const Installation* installation) {
  const std::string key = std::to_string(state.range(0));
  double sums[5] = {};  // both floors' times, the three peaks
  std::size_t& turn = bench::TurnsOf(key);
  for (auto _ : state) {
    const auto [real, same, floor] =
        bench::LaunchInTurn<3>(turn++, {&installation->launcher, &installation->same_form, minimal},
                               [](const Program& program) { return Launch(program, *watcher); });
    std::string failure = real.failure;
    for (const Outcome* other : {&same, &floor}) {
      if (failure.empty()) failure = other->failure;
    }
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
    state.SetIterationTime(real.mapped_seconds);
    const double values[5] = {
        same.mapped_seconds * 1e3, floor.mapped_seconds * 1e3, static_cast<double>(real.peak_kib),
        static_cast<double>(same.peak_kib), static_cast<double>(floor.peak_kib)};
    for (int i = 0; i < 5; ++i) sums[i] += values[i];
    bench::Pairs::Of("mapped " + key).Add(real.mapped_seconds, floor.mapped_seconds);
    bench::Pairs::Of("peak " + key).Add(real.peak_kib, floor.peak_kib);
    bench::Pairs::Of("same mapped " + key).Add(real.mapped_seconds, same.mapped_seconds);
    bench::Pairs::Of("same peak " + key).Add(real.peak_kib, same.peak_kib);
  }
  const char* names[5] = {"same_form_ms", "minimal_ms", "peak_KiB", "same_form_peak_KiB",
                          "minimal_peak_KiB"};
  for (int i = 0; i < 5; ++i) {
    state.counters[names[i]] = benchmark::Counter(sums[i], benchmark::Counter::kAvgIterations);
  }
}

void PrintRatios(const bench::RatioReport& report) {
  for (const int entries : {kFullEntries, kSampleEntries}) {
    const std::string key = std::to_string(entries);
    const std::string run = "start/wine64/" + key;
    // A filter may have left this size out.
    if (bench::Pairs::Of("mapped " + key).Count() == 0) continue;
    std::printf("start-up under wine64 until the window is mapped, launcher over %d entries\n",
                entries);
    bench::PrintFigure("launcher mapped wine64 at " + key, bench::Min(report.Seconds(run)) * 1e3,
                       "ms");
    bench::PrintFigure("same-form Win32 mapped wine64 at " + key,
                       bench::Min(report.Counter(run, "same_form_ms")), "ms");
    bench::PrintFigure("minimal Win32 mapped wine64 beside " + key,
                       bench::Min(report.Counter(run, "minimal_ms")), "ms");
    bench::PrintFigure("launcher peak memory wine64 at " + key,
                       bench::Median(report.Counter(run, "peak_KiB")) / 1024, "MiB");
    bench::PrintFigure("same-form Win32 peak memory wine64 at " + key,
                       bench::Median(report.Counter(run, "same_form_peak_KiB")) / 1024, "MiB");
    bench::PrintFigure("minimal Win32 peak memory wine64 beside " + key,
                       bench::Median(report.Counter(run, "minimal_peak_KiB")) / 1024, "MiB");
    PrintPlainRatio("start-up until mapped launcher/minimal wine64 at " + key,
                    bench::Pairs::Of("mapped " + key));
    PrintPlainRatio("start-up peak memory launcher/minimal wine64 at " + key,
                    bench::Pairs::Of("peak " + key));
    bench::PrintPairedRatio("start-up until mapped launcher/same-form wine64 at " + key,
                            bench::Pairs::Of("same mapped " + key), 1.10);
    bench::PrintPairedRatio("start-up peak memory launcher/same-form wine64 at " + key,
                            bench::Pairs::Of("same peak " + key), 1.10);
  }
}

// "--windows-build=DIR" names the 64-bit Windows build; it is taken off the command line
// before Google Benchmark reads it.
std::string TakeWindowsBuild(int& argc, char** argv) {
  std::string folder = VOZZALINI_WINDOWS_BUILD;
  const std::string flag = "--windows-build=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) {
      folder = argv[i] + flag.size();
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string build = TakeWindowsBuild(argc, argv);
  const std::string launcher_exe = build + "/bench/win32/vozzalini.exe";
  const std::string minimal_exe = build + "/bench/win32/minimal_window.exe";
  const std::string same_form_exe = build + "/bench/win32/same_form_window.exe";
  for (const std::string& needed :
       {launcher_exe, minimal_exe, same_form_exe, std::string(VOZZALINI_WINE64),
        std::string(VOZZALINI_WINESERVER)}) {
    if (!std::filesystem::exists(needed)) {
      std::fprintf(stderr,
                   "%s is missing: the Win32 start-up needs wine64 and the 64-bit Windows build "
                   "(cmake --build %s --target win32_startup_programs)\n",
                   needed.c_str(), build.c_str());
      return 1;
    }
  }
  try {
    // The launcher as users install it, beside a data folder it counts as it starts, and the
    // same-form floor beside it, counting the same folder.
    bench::TempFolder full("vozzalini-bench-win32");
    bench::TempFolder sample("vozzalini-bench-win32");
    for (const auto& [folder, entries] :
         {std::pair{&full, kFullEntries}, {&sample, kSampleEntries}}) {
      bench::MakeDataFolder(folder->path(), entries, 0);
      bench::CopyExecutable(launcher_exe, folder->path() + "vozzalini.exe");
      bench::CopyExecutable(same_form_exe, folder->path() + "same_form_window.exe");
    }
    static const Installation full_install{
        {full.path() + "vozzalini.exe", "Vozzalini 1.0"},
        {full.path() + "same_form_window.exe", "Same form Win32"}};
    static const Installation sample_install{
        {sample.path() + "vozzalini.exe", "Vozzalini 1.0"},
        {sample.path() + "same_form_window.exe", "Same form Win32"}};
    static const Program minimal_program{minimal_exe, "Minimal Win32"};
    minimal = &minimal_program;

    WineSession session(VOZZALINI_WINE_PREFIX);
    bench::MapWatcher display_watcher(session.Display().c_str());
    if (!display_watcher.Usable()) throw std::runtime_error("cannot watch " + session.Display());
    watcher = &display_watcher;
    // Once each first: the first start in a prefix fills wine's font cache and the page cache.
    for (const Program* program : {&full_install.launcher, &full_install.same_form,
                                   &sample_install.launcher, &sample_install.same_form, minimal}) {
      const Outcome warm = Launch(*program, display_watcher);
      if (!warm.failure.empty()) throw std::runtime_error(warm.failure);
    }

    for (const Installation* installation : {&full_install, &sample_install}) {
      bench::AsStartUpRun(benchmark::RegisterBenchmark("start/wine64", BM_Win32Start, installation))
          ->Arg(installation == &full_install ? kFullEntries : kSampleEntries);
    }
    return bench::RunAndPrintRatios(argc, argv, PrintRatios);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Win32 start-up: %s\n", e.what());
    return 1;
  }
}
