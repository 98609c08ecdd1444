#include <sys/stat.h>

#include "tests/support/files.h"
#include "tests/support/recording_player.h"

namespace testing_support {

void InstallRecordingPlayer(const std::string& dir) {
  const std::string player = dir + "vozzalino.exe";
  WriteFile(player, "#!/bin/sh\necho \"$VOZZALINI_SHOW\" >> '" + dir + "starts.log'\n");
  chmod(player.c_str(), 0755);
}

}  // namespace testing_support
