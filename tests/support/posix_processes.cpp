/*
 * Finds this process's children and its open descriptors by reading the /proc file system, keeping
 * nothing between calls.
 */
#include "tests/support/processes.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

std::vector<int> ChildProcesses() {
  std::vector<int> children;
  const std::string me = std::to_string(getpid());
  // With this error code, a /proc that cannot be opened gives an empty result, not an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // A process may end between the listing and this read, so it is passed over.
    if (!std::getline(stat, line)) continue;
    // pid (command) state ppid ...: the command may hold blanks, so read after its ")".
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    // From "4242 (my prog) S 17 ..." this reads S and 17, so 4242 is kept if this process is 17.
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 &&
        std::to_string(ppid) == me) {
      children.push_back(std::atoi(name.c_str()));
    }
  }
  return children;
}

std::map<int, std::string> OpenDescriptors() {
  std::map<int, std::string> descriptors;
  const std::string own_listing = "/proc/" + std::to_string(getpid()) + "/fd";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    // Listing the folder opens a descriptor on the folder itself, which is left out.
    if (error || target == own_listing) continue;
    descriptors[std::atoi(entry.path().filename().c_str())] = target.string();
  }
  return descriptors;
}

}  // namespace testing_support
