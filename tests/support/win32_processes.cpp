/*
 * Lists the direct children of the calling process from a system-wide snapshot; a snapshot that
 * cannot be taken gives an empty list, just as having no children does.
 */
#include <windows.h>
// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

#include "tests/support/processes.h"

namespace testing_support {

std::vector<int> ChildProcesses() {
  std::vector<int> children;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return children;
  PROCESSENTRY32 entry{};
  // Process32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  const DWORD me = GetCurrentProcessId();
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (entry.th32ParentProcessID == me) children.push_back(static_cast<int>(entry.th32ProcessID));
  }
  CloseHandle(snapshot);
  return children;
}

}  // namespace testing_support
