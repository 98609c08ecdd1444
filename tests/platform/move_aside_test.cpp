/*
 * Checks two file operations in fresh temporary folders: moving a file to a new name beside it,
 * and reading a file that may not exist. The move tests compare the names and contents left in the
 * folder afterwards. The read tests separate three outcomes: no value when nothing is there, a
 * string when a file is, and a Failure when the path is a folder.
 */
#include "platform/move_aside.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/failure.h"
#include "platform/whole_file.h"
#include "tests/platform/folder_listing.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

TEST(MoveAside, TakesTheTaggedNameThenNumbersWithoutReplacingAny) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "progress.txt";
  const std::string tag = "damaged-20261216-213005";
  // The move frees the plain name, so each round writes it afresh. Round two finds the bare tag
  // taken and gets "-2", round three "-3".
  for (const char* content : {"first", "second", "third"}) {
    WriteFile(path, content);
    platform::MoveAside(path, tag);
  }
  EXPECT_EQ(testing_support::NamesIn(dir.path()),
            (std::set<std::string>{"progress.txt." + tag, "progress.txt." + tag + "-2",
                                   "progress.txt." + tag + "-3"}));
  EXPECT_EQ(ReadFile(path + "." + tag), "first");
  EXPECT_EQ(ReadFile(path + "." + tag + "-2"), "second");
  EXPECT_EQ(ReadFile(path + "." + tag + "-3"), "third");
}

TEST(MoveAside, ReturnsTheNewName) {
  testing_support::TempDir dir;
  WriteFile(dir.path() + "progress.txt", "x");
  EXPECT_EQ(platform::MoveAside(dir.path() + "progress.txt", "tag"),
            dir.path() + "progress.txt.tag");
}

TEST(MoveAside, AMissingFileRaisesCannotMove) {
  testing_support::TempDir dir;
  EXPECT_THROW(platform::MoveAside(dir.path() + "progress.txt", "tag"), platform::Failure);
  // A failed move must not leave an empty file under the new name.
  EXPECT_TRUE(testing_support::NamesIn(dir.path()).empty());
}

TEST(ReadFileIfAny, TellsNothingFromEmptyAndReadsItAll) {
  testing_support::TempDir dir;
  EXPECT_EQ(platform::ReadFileIfAny(dir.path() + "none"), std::nullopt);
  WriteFile(dir.path() + "empty", "");
  EXPECT_EQ(platform::ReadFileIfAny(dir.path() + "empty"), std::string());
  const std::string big(300000, 'b');
  WriteFile(dir.path() + "big", big);
  EXPECT_EQ(platform::ReadFileIfAny(dir.path() + "big"), big);
}

TEST(ReadFileIfAny, APathThroughAFileIsNothingThere) {
  testing_support::TempDir dir;
  WriteFile(dir.path() + "plain", "x");
  // "plain" is a file, so nothing can exist below it; that counts as no value, not as a Failure.
  EXPECT_EQ(platform::ReadFileIfAny(dir.path() + "plain/progress.txt"), std::nullopt);
}

TEST(ReadFileIfAny, AFolderRaisesCannotOpen) {
  testing_support::TempDir dir;
  EXPECT_THROW(platform::ReadFileIfAny(dir.path()), platform::Failure);
}

}  // namespace
