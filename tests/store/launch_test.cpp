/*
 * Copies rebus files over a work file in temporary folders and checks what is left on disk after
 * success and after failure. FailureOf turns what an action raises into its message, "" when
 * nothing was raised, so a test can compare the exact text and then read the files back. The work
 * file must end up either fully new or just as it was, with no other file left beside it.
 */
#include "store/launch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/path.h"
#include "tests/support/checks.h"
#include "tests/support/files.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Entries;
using testing_support::EveryByteValue;
using testing_support::FailureOf;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

const std::string kSeparator = platform::kPathSeparator;

TEST(CopyFileStreamed, CopiesEveryByteOverTheOldContent) {
  TempDir dir;
  // Nothing, one byte and 3 MiB. The first two are shorter than the old content, written anew in
  // each pass, so a leftover tail would show.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{3} << 20}) {
    const std::string content = EveryByteValue(size);
    WriteFile(dir.path() + "rebus.txt", content);
    WriteFile(dir.path() + "vozzalino.txt", "an older and longer rebus than the new one");
    store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
    EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), content) << size;
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"rebus.txt", "vozzalino.txt"}));
  }
}

TEST(CopyFileStreamed, MissingSourceLeavesTheWorkFileAlone) {
  TempDir dir;
  WriteFile(dir.path() + "vozzalino.txt", "previous");
  const std::string source = dir.path() + "vozzalini" + kSeparator + "vozzalino_0030.txt";
  // The failure names the source, and the old content survives, so the work file must not be
  // emptied before the source is known to open.
  EXPECT_EQ(FailureOf([&] { store::CopyFileStreamed(source, dir.path() + "vozzalino.txt"); }),
            "Cannot open file " + source);
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
  // A folder is no rebus either.
  std::filesystem::create_directory(dir.path() + "cartella");
  EXPECT_EQ(FailureOf([&] {
              store::CopyFileStreamed(dir.path() + "cartella", dir.path() + "vozzalino.txt");
            }),
            "Cannot open file " + dir.path() + "cartella");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "previous");
}

TEST(CopyFileStreamed, FolderAtTheWorkFilesNameFailsAndStays) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new");
  std::filesystem::create_directory(dir.path() + "vozzalino.txt");
  // With a file inside, the folder cannot be removed as an empty one, and its loss would show.
  WriteFile(dir.path() + "vozzalino.txt" + kSeparator + "kept", "kept");
  EXPECT_EQ(FailureOf([&] {
              store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
            }),
            "Cannot create file " + dir.path() + "vozzalino.txt");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt" + kSeparator + "kept"), "kept");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"rebus.txt", "vozzalino.txt"}));
}

TEST(CopyFileStreamed, HardLinkAtTheWorkFileIsReplacedNotWrittenThrough) {
  TempDir dir;
  WriteFile(dir.path() + "rebus.txt", "new rebus");
  WriteFile(dir.path() + "precious.txt", "precious");
  // Both names now stand for one file, so writing into vozzalino.txt in place would change
  // precious.txt too.
  std::filesystem::create_hard_link(dir.path() + "precious.txt", dir.path() + "vozzalino.txt");
  store::CopyFileStreamed(dir.path() + "rebus.txt", dir.path() + "vozzalino.txt");
  EXPECT_EQ(ReadFile(dir.path() + "precious.txt"), "precious");
  EXPECT_EQ(ReadFile(dir.path() + "vozzalino.txt"), "new rebus");
  // Back to 1, because the work file's name now belongs to a separate new file.
  EXPECT_EQ(std::filesystem::hard_link_count(dir.path() + "precious.txt"), 1u);
}

TEST(StartPlayer, EmptyPathStartsNothingAndIsNoFailure) {
  TempDir dir;
  // Puts a player in place, so that a start would leave a record to find.
  testing_support::InstallRecordingPlayer(dir.path());
  EXPECT_EQ(FailureOf([] { store::StartPlayer("", nullptr); }), "");
  EXPECT_FALSE(testing_support::PlayerRunning());
  EXPECT_EQ(testing_support::RecordedStarts(dir.path()), std::vector<std::string>{});
}

}  // namespace
