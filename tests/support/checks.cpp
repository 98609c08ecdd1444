/*
 * Turns failures, waiting and folder contents into plain values a test can compare.
 */
#include "tests/support/checks.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/failure.h"
#include "tests/support/fs_path.h"

namespace testing_support {

std::string FailureOf(const std::function<void()>& action) {
  try {
    // Only platform::Failure becomes text; other exceptions pass on to the test.
    action();
  } catch (const platform::Failure& failure) {
    return failure.what();
  }
  return "";
}

std::string EveryByteValue(std::size_t size) {
  std::string bytes(size, '\0');
  // 7 is odd, so each full block of 256 bytes holds every value once. i / 256 shifts the next
  // block: byte 0 is 0, byte 256 is 1. Sizes below 256 miss some values.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(dir))) {
    names.push_back(TextOf(entry.path().filename()));
  }
  // directory_iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
