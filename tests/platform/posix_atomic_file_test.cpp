#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "tests/platform/folder_listing.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// The write itself fails part way: a child process whose files may not grow past a few
// bytes, as a full disk would refuse them. The old file must stay whole.
TEST(PosixAtomicFile, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "record.txt";
  const std::string old_content = "the old record\n";
  testing_support::WriteFile(path, old_content);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit small{100, 100};
    setrlimit(RLIMIT_FSIZE, &small);
    int code = 1;
    try {
      platform::ReplaceFileAtomically(path, std::string(5000, 'n'));
    } catch (const platform::Failure& failure) {
      code = std::string(failure.what()) == "Stream write error" ? 0 : 2;
    }
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write did not fail; 2: another failure";
  EXPECT_EQ(testing_support::ReadFile(path), old_content);
  EXPECT_EQ(testing_support::NamesIn(dir.path()), std::set<std::string>{"record.txt"});
}

}  // namespace
