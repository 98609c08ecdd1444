#include <windows.h>

#include <stdexcept>

#include "tests/player/child_process.h"

namespace testing_support {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
  // The tests' arguments hold no quotes or blanks of their own.
  std::string command = "\"" + program + "\"";
  for (const std::string& argument : arguments) command += " \"" + argument + "\"";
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
