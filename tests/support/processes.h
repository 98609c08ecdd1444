#pragma once

#include <map>
#include <string>
#include <vector>

// Built on POSIX systems only.
namespace testing_support {

// The processes whose parent is this one, zombies included: a started player shows here
// until it has ended and been reaped.
std::vector<int> ChildProcesses();

// Open file descriptors of this process, each with what it refers to.
std::map<int, std::string> OpenDescriptors();

}  // namespace testing_support
