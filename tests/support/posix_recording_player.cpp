#include <sys/stat.h>

#include "tests/support/files.h"
#include "tests/support/processes.h"
#include "tests/support/recording_player.h"

namespace testing_support {

void InstallRecordingPlayer(const std::string& dir) {
  const std::string player = dir + "vozzalino.exe";
  WriteFile(player, "#!/bin/sh\necho \"$VOZZALINI_SHOW\" >> '" + dir + "starts.log'\n");
  chmod(player.c_str(), 0755);
}

// Every child is a player: this process starts nothing else.
bool PlayerRunning() { return !ChildProcesses().empty(); }

}  // namespace testing_support
