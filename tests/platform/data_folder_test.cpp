/*
 * Checks that a whole chain of folders is made in one call, and that a file standing in the way
 * raises a failure.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/failure.h"
#include "platform/path.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(MakeFolders, MakesEveryMissingLevelAndAcceptsOnesThere) {
  testing_support::TempDir dir;
  const std::string sep = platform::kPathSeparator;
  const std::string deep = dir.path() + "a" + sep + "b" + sep + "c" + sep;
  platform::MakeFolders(deep);
  EXPECT_TRUE(std::filesystem::is_directory(testing_support::FsPath(deep)));
  // Repeating the call must succeed, with or without a separator at the end of the path.
  platform::MakeFolders(deep);
  platform::MakeFolders(dir.path() + "a");
  EXPECT_TRUE(std::filesystem::is_directory(testing_support::FsPath(deep)));
}

TEST(MakeFolders, AFileInTheWayRaisesCannotCreateFolder) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir.path() + "plain", "x");
  const std::string sep = platform::kPathSeparator;
  // The file blocks first as the target itself, then as a parent. Both messages give the full path
  // asked for, not the level that failed.
  for (const std::string& path : {dir.path() + "plain", dir.path() + "plain" + sep + "below"}) {
    try {
      platform::MakeFolders(path);
      ADD_FAILURE() << "made " << path;
    } catch (const platform::Failure& failure) {
      EXPECT_EQ(std::string(failure.what()), "Cannot create folder " + path);
    }
  }
}

}  // namespace
