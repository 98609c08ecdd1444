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

// True once this process has no child left, within the time given.
bool WaitForNoChildren(int timeout_ms = 20000);

}  // namespace testing_support
