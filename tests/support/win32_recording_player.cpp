#include <windows.h>

#include <stdexcept>

#include "tests/support/recording_player.h"

namespace testing_support {

// The stand-in is a small program built beside the tests (recording_player.exe).
void InstallRecordingPlayer(const std::string& dir) {
  char own[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameA(nullptr, own, sizeof own);
  std::string beside(own, length);
  beside.erase(beside.rfind('\\') + 1);
  if (!CopyFileA((beside + "recording_player.exe").c_str(), (dir + "vozzalino.exe").c_str(),
                 FALSE)) {
    throw std::runtime_error("cannot copy the recording player into " + dir);
  }
}

}  // namespace testing_support
