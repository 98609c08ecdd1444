#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "tests/platform/folder_listing.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// Another program holds the file open without letting it be deleted or renamed: the
// replacement fails, and the old file stays whole with no temporary file beside it.
TEST(Win32AtomicFile, AFileHeldOpenIsLeftWhole) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "record.txt";
  testing_support::WriteFile(path, "the old record\n");
  const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_THROW(platform::ReplaceFileAtomically(path, "new\n"), platform::Failure);
  CloseHandle(held);
  EXPECT_EQ(testing_support::ReadFile(path), "the old record\n");
  // Only the names this program makes: wine's replace-file call leaves a file of its own
  // ("rf....tmp") when it fails.
  for (const std::string& name : testing_support::NamesIn(dir.path())) {
    EXPECT_FALSE(name.starts_with("record.txt.")) << name;
  }
}

}  // namespace
