/*
 * Checks reading files whole or up to a limit, and the stamps that tell one version of a file from
 * another. Each test builds its files in a temporary folder of its own, and the expected outcomes
 * separate a missing file from a folder that cannot be read. The stamp test compares stamps from
 * before and after each change, so the order of its steps matters.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/atomic_file.h"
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

// A save puts a new file in place by a rename: another file, whatever it holds. The reading
// and the stamp of the same opening agree.
TEST(WholeFile, AStampTellsAnotherVersionOfTheFile) {
  TempDir dir;
  const std::string path = dir.path() + "record.txt";
  platform::ReplaceFileAtomically(path, "record\n");
  platform::FileStamp read_stamp;
  ASSERT_EQ(platform::ReadFileIfAny(path, &read_stamp), "record\n");
  const auto first = platform::StampOf(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, read_stamp);
  EXPECT_EQ(first->size, 7u);
  EXPECT_EQ(platform::StampOf(path), first) << "nothing changed";
  // Both versions are 7 bytes long, so a stamp that compared size alone would fail here.
  platform::ReplaceFileAtomically(path, "record\n");
  EXPECT_NE(platform::StampOf(path), first) << "the same bytes, put in place again";
  // Taken before the write below, which grows the file from 7 bytes to 15.
  const auto second = platform::StampOf(path);
  WriteFile(path, "record, longer\n");
  EXPECT_NE(platform::StampOf(path), second) << "written into, longer";
}

TEST(WholeFile, NoFileHasNoStampAndAFolderCannotBeRead) {
  TempDir dir;
  EXPECT_EQ(platform::StampOf(dir.path() + "missing.txt"), std::nullopt);
  // Here the parent folder is missing too, which must count as no file rather than as a failure.
  EXPECT_EQ(platform::StampOf(dir.path() + "missing" + platform::kPathSeparator + "below.txt"),
            std::nullopt);
  std::filesystem::create_directory(testing_support::FsPath(dir.path() + "folder"));
  EXPECT_THROW(platform::StampOf(dir.path() + "folder"), platform::Failure);
  EXPECT_THROW(platform::ReadFileIfAny(dir.path() + "folder"), platform::Failure);
}

using State = platform::BoundedFile::State;

TEST(WholeFile, ReadsUpToALimitAndTellsWhatStoppedIt) {
  TempDir dir;
  WriteFile(dir.path() + "ten.txt", "0123456789");
  std::filesystem::create_directory(testing_support::FsPath(dir.path() + "folder"));
  struct Case {
    std::string name;
    std::uint64_t limit;
    State state;
    std::string bytes;
  };
  // The limit is inclusive: ten bytes pass at 10 and are too large at 9. A file over the limit
  // gives no bytes at all, not its first nine, and a folder is reported through the state.
  const Case cases[] = {
      {"ten.txt", 10, State::kRead, "0123456789"}, {"ten.txt", 100, State::kRead, "0123456789"},
      {"ten.txt", 9, State::kTooLarge, ""},        {"ten.txt", 0, State::kTooLarge, ""},
      {"missing.txt", 10, State::kMissing, ""},    {"folder", 10, State::kUnreadable, ""},
  };
  for (const auto& c : cases) {
    const platform::BoundedFile file = platform::ReadFileUpTo(dir.path() + c.name, c.limit);
    EXPECT_EQ(file.state, c.state) << c.name << " up to " << c.limit;
    EXPECT_EQ(file.bytes, c.bytes) << c.name << " up to " << c.limit;
  }
}

}  // namespace
