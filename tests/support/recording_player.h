#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Puts a stand-in player under the player's name, vozzalino.exe, into `dir` (ending in the
// path separator). Every start appends a line to dir + "starts.log": "maximized" when it
// was asked to show maximised, "normal" otherwise.
void InstallRecordingPlayer(const std::string& dir);

// The lines noted so far, once every player this process started has ended.
std::vector<std::string> RecordedStarts(const std::string& dir);

// Whether a player that this process started is still running.
bool PlayerRunning();

// True once no player that this process started is running, within the time given.
bool WaitForPlayersToEnd(int timeout_ms = 20000);

}  // namespace testing_support
