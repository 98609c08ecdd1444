#include <windows.h>

#include <stdexcept>

#include "tests/player/child_process.h"

namespace testing_support {
namespace {

// Quoted as the C runtime reads a command line back: backslashes before a quote, the closing
// one included, are doubled, so a folder ending in a backslash stays one argument. The tests'
// arguments hold no quotes of their own.
std::string Quoted(const std::string& argument) {
  std::string quoted = "\"" + argument;
  const std::size_t last = argument.find_last_not_of('\\');
  const std::size_t trailing = argument.size() - (last == std::string::npos ? 0 : last + 1);
  quoted.append(trailing, '\\');
  return quoted + "\"";
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::string command = Quoted(program);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    throw std::runtime_error("cannot start " + program);
  }
  CloseHandle(started.hThread);
  handle_ = started.hProcess;
  id_ = started.dwProcessId;
}

ChildProcess::~ChildProcess() { Wait(); }

int ChildProcess::Wait() {
  if (handle_ == nullptr) return -1;
  WaitForSingleObject(handle_, INFINITE);
  DWORD code = 0;
  const bool got = GetExitCodeProcess(handle_, &code);
  CloseHandle(handle_);
  handle_ = nullptr;
  return got ? static_cast<int>(code) : -1;
}

}  // namespace testing_support
