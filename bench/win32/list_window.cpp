// I MIEI REBUS in the Win32 player over a data folder of 10,000 rebus files, run under wine: the
// real window made, the panel opened with its key, and the window's thread left to its timer's
// steps until the whole folder is listed; then closed and opened again, all its rows waiting. Two
// ratios, each against a floor of the same run: the longest single message the thread spent on
// against the 100 ms a window may stay busy without seeming frozen (goal: 1 or less), and the whole
// listing against reading the same files' bytes bare, which says what the reader, the rows and the
// list box cost beside the disk.
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/path.h"
#include "platform/whole_file.h"
#include "player/progress_store.h"
#include "player/session.h"
#include "player/win32/player_window.h"
#include "player/work_file.h"
#include "rebus/installation_names.h"
#include "rebus/rebus_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// Files 0000 to 9999, as the Qt benchmark's folder: the list holds the 9,999 numbered ones.
constexpr int kFiles = 10000;
// Each run reads the folder twice under wine, whose file calls are slow: a few seconds.
constexpr int kRuns = 3;
constexpr double kBoundMs = 100;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Listing {
  double whole_ms = 0;
  double longest_ms = 0;
  UINT longest_message = 0;
  bool complete = false;
};

void PressF5();
void PassOn(player::win32::PlayerWindow& window, Listing& listing);

// One window, its panel opened with F5 and read to the end, then closed and opened again on
// the list read, each message timed.
Listing ListOnce(const std::string& install_dir, const std::string& data_dir) {
  player::win32::PlayerWindow window(
      player::Session(player::ReadWorkFile(install_dir + rebus::kWorkFileName),
                      player::ProgressStore(data_dir), install_dir));
  window.Show(SW_SHOWNORMAL);
  while (window.SearchingNumber()) {
    if (!window.DispatchQueued()) WaitMessage();
  }
  while (window.DispatchQueued()) {
  }
  Listing listing;
  const Clock::time_point start = Clock::now();
  PressF5();
  PassOn(window, listing);
  listing.whole_ms = MsSince(start);
  listing.complete = window.list_view().size() == static_cast<std::size_t>(kFiles - 1);
  // Closed and opened again: every row waits at once to go in the list box.
  PressF5();
  while (window.ListOpen()) {
    if (!window.DispatchQueued()) WaitMessage();
  }
  PressF5();
  PassOn(window, listing);
  listing.complete =
      listing.complete && window.list_view().size() == static_cast<std::size_t>(kFiles - 1);
  return listing;
}

void PressF5() {
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_F5, 1);
  PostMessageW(GetFocus(), WM_KEYUP, VK_F5, 1 | static_cast<LPARAM>(0xC0000000));
}

// The window's messages passed on one at a time, each timed, until the open panel has every row.
void PassOn(player::win32::PlayerWindow& window, Listing& listing) {
  bool opened = false;
  while (!opened || window.FillingList()) {
    MSG next{};
    const bool queued = PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE) != FALSE;
    const Clock::time_point message = Clock::now();
    if (queued && window.DispatchQueued()) {
      const double ms = MsSince(message);
      if (ms > listing.longest_ms) {
        listing.longest_ms = ms;
        listing.longest_message = next.message;
      }
    } else {
      WaitMessage();
    }
    opened = opened || window.ListOpen();
  }
}

// The floor: the same files' bytes, read one after the other and nothing more done with them.
double BareBytesMs(const std::string& folder) {
  const Clock::time_point start = Clock::now();
  std::size_t bytes = 0;
  for (int number = 0; number < kFiles; ++number) {
    bytes +=
        platform::ReadFileUpTo(folder + rebus::RebusFileName(number), rebus::kMaxRebusFileBytes)
            .bytes.size();
  }
  const double ms = MsSince(start);
  return bytes > 0 ? ms : 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: list_window SAMPLES_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("vozzalini-bench-list-" + std::to_string(GetCurrentProcessId()));
  const std::string sep = platform::kPathSeparator;
  const std::string install_dir = (root / "gioco").string() + sep;
  const std::string data_dir = (root / "dati").string() + sep;
  const std::string folder = install_dir + rebus::kDataFolderName + sep;
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(data_dir);
  // The hand-written rebuses, over and over: each file read and graded as a real one is.
  std::vector<std::string> samples;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    samples.push_back(ReadAll(entry.path()));
  }
  std::sort(samples.begin(), samples.end());
  for (int number = 0; number < kFiles; ++number) {
    std::ofstream(folder + rebus::RebusFileName(number), std::ios::binary)
        << samples[static_cast<std::size_t>(number) % samples.size()];
  }
  std::ofstream(install_dir + rebus::kWorkFileName, std::ios::binary) << samples[1];

  std::vector<double> whole;
  std::vector<double> longest;
  std::vector<double> bare;
  std::vector<UINT> longest_messages;
  bool complete = true;
  // The listing and its floor back to back, so both meet the same moment of a noisy machine.
  for (int run = 0; run < kRuns; ++run) {
    const Listing listing = ListOnce(install_dir, data_dir);
    whole.push_back(listing.whole_ms);
    longest.push_back(listing.longest_ms);
    longest_messages.push_back(listing.longest_message);
    complete = complete && listing.complete;
    bare.push_back(BareBytesMs(folder));
  }
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);

  const double worst = *std::max_element(longest.begin(), longest.end());
  const double whole_min = *std::min_element(whole.begin(), whole.end());
  const double bare_min = *std::min_element(bare.begin(), bare.end());
  std::printf("I MIEI REBUS in the Win32 player over a folder of %d files, %d runs\n", kFiles,
              kRuns);
  std::printf("  the whole folder listed: %.1f ms (min)\n", whole_min);
  std::printf("  the same files' bytes read bare: %.1f ms (min)\n", bare_min);
  std::printf("  longest message of the window's thread, worst run: %.1f ms\n", worst);
  for (std::size_t run = 0; run < longest.size(); ++run) {
    std::printf("    run %zu: %.1f ms, message 0x%04x\n", run + 1, longest[run],
                longest_messages[run]);
  }
  const double bound_ratio = worst / kBoundMs;
  std::printf("  longest message/100 ms: %.2f (median %.2f), goal 1 or less: %s\n", bound_ratio,
              Median(longest) / kBoundMs, bound_ratio <= 1 ? "held" : "MISSED");
  // 1.5 to 1.9 when measured, wine's file calls being most of both; held to 3, as in Qt.
  const double bare_ratio = whole_min / bare_min;
  std::printf("  listed/bytes read bare: %.2f (median %.2f), goal 3 or less: %s\n", bare_ratio,
              Median(whole) / Median(bare), bare_ratio <= 3 ? "held" : "MISSED");
  if (!complete) std::printf("  the panel did not list every rebus\n");
  return complete && bound_ratio <= 1 && bare_ratio <= 3 ? 0 : 1;
}
