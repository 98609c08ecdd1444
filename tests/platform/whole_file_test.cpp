#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/failure.h"
#include "platform/path.h"
#include "tests/support/files.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

TEST(WholeFile, ReadsAFileWholeAndNothingWhenNoneIsThere) {
  TempDir dir;
  const std::string large(200000, 'x');
  WriteFile(dir.path() + "large.txt", large);
  EXPECT_EQ(platform::ReadFileIfAny(dir.path() + "large.txt"), large);
  EXPECT_EQ(platform::ReadFileIfAny(dir.path() + "missing.txt"), std::nullopt);
}

// Told apart by the size, or only by comparing, in the first piece read or past it.
TEST(WholeFile, HoldsExactlyTheSameBytesOnly) {
  TempDir dir;
  const std::string path = dir.path() + "record.txt";
  const std::string large = std::string(150000, 'x') + "end\n";
  struct Case {
    std::string on_disk;
    std::string content;
    bool holds;
  };
  const Case cases[] = {
      {"", "", true},
      {"record\n", "record\n", true},
      {large, large, true},
      {"record\n", "recorD\n", false},
      {"record\n", "record", false},
      {"record", "record\n", false},
      {"", "x", false},
      {large, std::string(150000, 'x') + "END\n", false},
      {large, "x" + large, false},
      {large, large.substr(1), false},
  };
  for (const Case& c : cases) {
    WriteFile(path, c.on_disk);
    EXPECT_EQ(platform::FileHolds(path, c.content), c.holds) << c.content.size();
  }
}

TEST(WholeFile, NoFileHoldsNothingAndAFolderCannotBeRead) {
  TempDir dir;
  EXPECT_FALSE(platform::FileHolds(dir.path() + "missing.txt", ""));
  EXPECT_FALSE(
      platform::FileHolds(dir.path() + "missing" + platform::kPathSeparator + "below.txt", ""));
  std::filesystem::create_directory(testing_support::FsPath(dir.path() + "folder"));
  EXPECT_THROW(platform::FileHolds(dir.path() + "folder", ""), platform::Failure);
  EXPECT_THROW(platform::ReadFileIfAny(dir.path() + "folder"), platform::Failure);
}

}  // namespace
