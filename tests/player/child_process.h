#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A program started with arguments, running beside the test until Wait.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Its exit code once it has ended; -1 when it did not end by itself.
  int Wait();

 private:
  long long id_ = -1;
  void* handle_ = nullptr;
};

}  // namespace testing_support
