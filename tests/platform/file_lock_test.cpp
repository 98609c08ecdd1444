#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/failure.h"
#include "platform/path.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// Two holders of the lock in one process, as two processes would be: each opens the lock
// file on its own. The second may only get it once the first has let go.
TEST(FileLock, ASecondHolderWaitsForTheFirstToLetGo) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "record.lock";
  std::atomic<bool> released{false};
  std::atomic<bool> second_got_it_early{false};
  std::optional<platform::FileLock> first(std::in_place, path);
  std::thread second([&] {
    const platform::FileLock lock(path);
    if (!released) second_got_it_early = true;
  });
  // Long enough for a lock that does not hold to be passed by the other thread.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  released = true;
  first.reset();
  second.join();
  EXPECT_FALSE(second_got_it_early);
  EXPECT_TRUE(testing_support::Exists(path));
}

TEST(FileLock, ALockFileThatCannotBeMadeRaisesCannotCreate) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir.path() + "plain", "");
  const std::string path = dir.path() + "plain" + platform::kPathSeparator + "record.lock";
  try {
    const platform::FileLock lock(path);
    ADD_FAILURE() << "locked a file inside a file";
  } catch (const platform::Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), "Cannot create file " + path);
  }
}

}  // namespace
