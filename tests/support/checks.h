#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The message of the failure the action raises; empty when it raises none.
std::string FailureOf(const std::function<void()>& action);

// Content that holds every byte value, NUL and line ends included.
std::string EveryByteValue(std::size_t size);

// True once the condition holds, polled for up to twenty seconds.
bool WaitFor(const std::function<bool()>& condition);

// The names in a folder, sorted: shows that a copy leaves nothing behind.
std::vector<std::string> Entries(const std::string& dir);

}  // namespace testing_support
