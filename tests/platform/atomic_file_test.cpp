/*
 * Checks that replacing a file swaps its whole content, and that a failure leaves what was there
 * untouched. Each test works in its own temporary folder. The first three also list that folder
 * afterwards, so a leftover temporary file would show up as an extra name.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/failure.h"
#include "platform/path.h"
#include "tests/platform/folder_listing.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(AtomicFile, MakesAFileThatWasNotThere) {
  TempDir dir;
  platform::ReplaceFileAtomically(dir.path() + "record.txt", "first\n");
  EXPECT_EQ(ReadFile(dir.path() + "record.txt"), "first\n");
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"record.txt"});
}

TEST(AtomicFile, ReplacesTheWholeOldContentAndLeavesNoTemporaryFile) {
  TempDir dir;
  // The old content is far longer than the new: writing over it without cutting it would leave
  // 9994 of the x characters behind.
  WriteFile(dir.path() + "record.txt", std::string(10000, 'x'));
  platform::ReplaceFileAtomically(dir.path() + "record.txt", "short\n");
  EXPECT_EQ(ReadFile(dir.path() + "record.txt"), "short\n");
  // Empty content must give an empty file, not leave the old text.
  platform::ReplaceFileAtomically(dir.path() + "record.txt", "");
  EXPECT_EQ(ReadFile(dir.path() + "record.txt"), "");
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"record.txt"});
}

TEST(AtomicFile, AFolderInThePlaceIsLeftAsItWasAndNothingElseRemains) {
  TempDir dir;
  const std::string folder = dir.path() + "record.txt";
  testing_support::WriteFile(dir.path() + "other", "kept");
  std::filesystem::create_directory(testing_support::FsPath(folder));
  // A file inside shows whether the folder was removed or made anew on the way to the failure.
  WriteFile(folder + platform::kPathSeparator + "inside", "inside");
  EXPECT_THROW(platform::ReplaceFileAtomically(folder, "new\n"), platform::Failure);
  EXPECT_EQ(ReadFile(folder + platform::kPathSeparator + "inside"), "inside");
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"other", "record.txt"}));
}

TEST(AtomicFile, AFolderThatCannotBeThereRaisesCannotCreate) {
  TempDir dir;
  WriteFile(dir.path() + "plain", "a file, not a folder");
  const std::string path = dir.path() + "plain" + platform::kPathSeparator + "record.txt";
  try {
    platform::ReplaceFileAtomically(path, "new\n");
    ADD_FAILURE() << "wrote through a file";
  } catch (const platform::Failure& failure) {
    // The message names the path asked for, not that of a temporary file.
    EXPECT_EQ(std::string(failure.what()), "Cannot create file " + path);
  }
  EXPECT_EQ(ReadFile(dir.path() + "plain"), "a file, not a folder");
}

}  // namespace
