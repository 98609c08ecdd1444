/*
 * Waits by polling for the started players to end, then reads the lines they noted, so that the
 * log is not read while a player may still be writing it.
 */
#include "tests/support/recording_player.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "tests/support/files.h"

namespace testing_support {

bool WaitForPlayersToEnd(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (PlayerRunning()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<std::string> RecordedStarts(const std::string& dir) {
  if (!WaitForPlayersToEnd()) return {"a player still running"};
  std::vector<std::string> starts;
  // No log means that no start was noted, which gives an empty list rather than a failed read.
  if (!Exists(dir + "starts.log")) return starts;
  std::istringstream log(ReadFile(dir + "starts.log"));
  for (std::string line; std::getline(log, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    starts.push_back(line);
  }
  return starts;
}

}  // namespace testing_support
