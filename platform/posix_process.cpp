/*
 * Starts a program with the launcher's environment, in which one variable is set to the show
 * state, and returns without waiting. A detached thread then collects the exit status.
 */
#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/failure.h"
#include "platform/process.h"

extern char** environ;

namespace platform {
namespace {

constexpr char kShowVariable[] = "VOZZALINI_SHOW=";

std::vector<std::string> EnvironmentWithShowState(ShowState show) {
  std::vector<std::string> result;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    // An inherited setting is left out, so that the one appended below is the only one. The length
    // without the terminating zero compares just the name and its '='.
    if (std::strncmp(*entry, kShowVariable, sizeof kShowVariable - 1) != 0) {
      result.emplace_back(*entry);
    }
  }
  result.push_back(std::string(kShowVariable) +
                   (show == ShowState::Maximized ? "maximized" : "normal"));
  return result;
}

// Nothing waits for the program, yet its exit status must be collected.
void ReapWhenItEnds(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    // Without another try after an interrupting signal, the ended child would stay a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

void StartProgram(const std::string& path, ShowState show, WindowHandle) {
  std::vector<std::string> environment = EnvironmentWithShowState(show);
  std::vector<char*> envp;
  // These pointers lead into the strings of environment, which must stay unchanged until the spawn
  // has returned.
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = path;
  char* argv[] = {program.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Closes descriptors from 3 up in the child; standard input, output and error remain.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  // posix_spawn returns its error number rather than setting errno.
  const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw CannotStartProgram(path);
  ReapWhenItEnds(pid);
}

}  // namespace platform
