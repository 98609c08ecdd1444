#include <windows.h>
// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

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

// Only the players count: the system may start helpers of its own as this process's
// children (wine's desktop, for one, when the process makes its first window).
bool PlayerRunning() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  const DWORD me = GetCurrentProcessId();
  bool running = false;
  for (BOOL more = Process32First(snapshot, &entry); more && !running;
       more = Process32Next(snapshot, &entry)) {
    running = entry.th32ParentProcessID == me && lstrcmpiA(entry.szExeFile, "vozzalino.exe") == 0;
  }
  CloseHandle(snapshot);
  return running;
}

}  // namespace testing_support
