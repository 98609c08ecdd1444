// Start-up of the Win32 launcher and player under wine64 until their windows are shown, each
// against two floors from the Windows build, started the same way: a minimal Win32 program with
// one push button, and its own form made in straight-line code (for the launcher with a bare
// count of the same folder, for the player with no reading, grading or progress record), its
// own limit.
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
#include <deque>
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
using bench::Installation;
using bench::Program;
using bench::Since;

using bench::kFullEntries;
using bench::kGiveUpSeconds;
using bench::kRecordSizes;
using bench::kSampleEntries;

struct Outcome {
  double mapped_ms = 0;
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
  program.PutRecordBack();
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
    outcome.mapped_ms = *mapped * 1e3;
  } else if (outcome.failure.empty()) {
    outcome.failure = program.path + " ended (status " + std::to_string(status) +
                      ") without showing a window titled \"" + program.title + "\"";
  }
  return outcome;
}

// The player's data folder: as many rebuses as the sample unless "--player-data-entries=N" says
// otherwise.
int player_data_entries = kSampleEntries;

const Program* minimal = nullptr;
bench::MapWatcher* watcher = nullptr;

// Until mapped, as wine maps its top-level windows itself, and peak memory.
const std::vector<bench::Figure<Outcome>>& Figures() {
  static const std::vector<bench::Figure<Outcome>> figures = {
      {"mapped", "mapped", "until mapped", false, 1.10,
       [](const Outcome& o) { return o.mapped_ms; }},
      {"peak", "peak memory", "peak memory", true, 1.10,
       [](const Outcome& o) { return static_cast<double>(o.peak_kib); }}};
  return figures;
}

std::string LauncherKey(int entries) { return "wine64 at " + std::to_string(entries); }

std::string PlayerKey(int records) { return "wine64 with " + std::to_string(records) + " kept"; }

// Each iteration starts the program measured and both floors, in the next of their orders.
void BM_Win32Start(benchmark::State& state, const Installation* installation, std::string key) {
  bench::RunStartUps(state, key, *installation, *minimal, Figures(),
                     [](const Program& program) { return Launch(program, *watcher); });
}

void PrintRatios(const bench::RatioReport& report) {
  for (const int entries : {kFullEntries, kSampleEntries}) {
    bench::PrintStartUps(report,
                         "start-up under wine64 until the window is mapped, launcher over " +
                             std::to_string(entries) + " entries",
                         "start/wine64/" + std::to_string(entries), LauncherKey(entries),
                         {"launcher", "same-form Win32", "minimal Win32"}, Figures());
  }
  for (const int records : kRecordSizes) {
    bench::PrintStartUps(report,
                         "start-up under wine64 until the window is mapped, player with " +
                             std::to_string(records) + " rebuses in its record, " +
                             std::to_string(player_data_entries) + " in its data folder",
                         "player/wine64/" + std::to_string(records), PlayerKey(records),
                         {"player", "same-form player Win32", "minimal Win32"}, Figures());
  }
}

// The user's roaming application data in the prefix, where the player keeps its record: the
// one user folder wineboot made with one.
std::string RoamingFolder(const std::string& prefix) {
  for (const auto& user : std::filesystem::directory_iterator(prefix + "/drive_c/users")) {
    const std::filesystem::path roaming = user.path() / "AppData" / "Roaming";
    if (std::filesystem::is_directory(roaming)) return roaming.string() + "/";
  }
  throw std::runtime_error("no user's AppData in " + prefix);
}

}  // namespace

int main(int argc, char** argv) {
  // "--windows-build=DIR" names another 64-bit Windows build.
  const std::string build = bench::TakeFlag(argc, argv, "windows-build", VOZZALINI_WINDOWS_BUILD);
  player_data_entries =
      std::stoi(bench::TakeFlag(argc, argv, "player-data-entries", std::to_string(kSampleEntries)));
  const std::string launcher_exe = build + "/bench/win32/vozzalini.exe";
  const std::string minimal_exe = build + "/bench/win32/minimal_window.exe";
  const std::string same_form_exe = build + "/bench/win32/same_form_window.exe";
  const std::string player_exe = build + "/bench/win32/vozzalino.exe";
  const std::string same_form_player_exe = build + "/bench/win32/same_form_player_window.exe";
  for (const std::string& needed :
       {launcher_exe, minimal_exe, same_form_exe, player_exe, same_form_player_exe,
        std::string(VOZZALINI_WINE64), std::string(VOZZALINI_WINESERVER)}) {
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

    // The player as the launcher leaves it, a rebus in its work file beside it, and its floor
    // beside it; its user's record in the prefix, put back before each start.
    const std::string record_folder = RoamingFolder(VOZZALINI_WINE_PREFIX) + "Vozzalini/";
    std::deque<bench::TempFolder> player_folders;
    std::vector<Installation> player_installs;
    for (const int records : kRecordSizes) {
      const std::string folder = player_folders.emplace_back("vozzalini-bench-win32").path();
      bench::MakePlayerInstallation(folder, player_data_entries, player_exe, VOZZALINI_WORK_REBUS);
      bench::CopyExecutable(same_form_player_exe, folder + "same_form_player_window.exe");
      const std::string record = bench::ProgressRecordText(records);
      player_installs.push_back(
          {{folder + "vozzalino.exe", "Vozzalino - rebus", "", record_folder, record},
           {folder + "same_form_player_window.exe", "Same form player Win32", "", record_folder,
            record}});
    }

    // Once each first: the first start in a prefix fills wine's font cache and the page cache.
    std::vector<const Program*> programs = {minimal};
    for (const Installation* installation : std::initializer_list<const Installation*>{
             &full_install, &sample_install, &player_installs[0], &player_installs[1]}) {
      programs.push_back(&installation->measured);
      programs.push_back(&installation->same_form);
    }
    for (const Program* program : programs) {
      const Outcome warm = Launch(*program, display_watcher);
      if (!warm.failure.empty()) throw std::runtime_error(warm.failure);
    }

    for (const Installation* installation : {&full_install, &sample_install}) {
      const int entries = installation == &full_install ? kFullEntries : kSampleEntries;
      bench::AsStartUpRun(benchmark::RegisterBenchmark("start/wine64", BM_Win32Start, installation,
                                                       LauncherKey(entries)))
          ->Arg(entries);
    }
    for (std::size_t i = 0; i < player_installs.size(); ++i) {
      bench::AsStartUpRun(benchmark::RegisterBenchmark("player/wine64", BM_Win32Start,
                                                       &player_installs[i],
                                                       PlayerKey(kRecordSizes[i])))
          ->Arg(kRecordSizes[i]);
    }
    return bench::RunAndPrintRatios(argc, argv, PrintRatios);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Win32 start-up: %s\n", e.what());
    return 1;
  }
}
