/*
 * Starts a program with posix_spawn and collects its exit code with waitpid, at the latest when
 * the object is destroyed.
 */
#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

#include "tests/player/child_process.h"

extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // The argument array has to end in a null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  id_ = pid;
}

ChildProcess::~ChildProcess() { Wait(); }

int ChildProcess::Wait() {
  if (id_ < 0) return -1;
  int status = 0;
  pid_t ended = -1;
  // A signal can interrupt the wait, which is then taken up again.
  do {
    ended = waitpid(static_cast<pid_t>(id_), &status, 0);
  } while (ended < 0 && errno == EINTR);
  // Marks the child as collected, so a second Wait, as from the destructor, returns -1 at once.
  id_ = -1;
  return ended >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
