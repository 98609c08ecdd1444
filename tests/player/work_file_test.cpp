// What the launcher hands the player: the show state it starts in, and the sentence it shows
// when the work file holds no rebus.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "player/show_state.h"
#include "player/work_file.h"
#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using rebus::RebusFileProblem;

// One row of the table; name becomes the end of the test's name, so it must be unique within the
// table and made of letters and digits only.
struct ShowCase {
  const char* name;
  const char* value;
  player::ShowState state;
};

class ShowStateTest : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowStateTest, Parses) {
  EXPECT_EQ(player::ParseShowState(GetParam().value), GetParam().state);
}

// Three exact lower-case words choose a state; the empty string, an unknown word and a known word
// in another case all end as kMaximized. The match is case-sensitive: "normal" gives kNormal,
// "Normal" does not.
INSTANTIATE_TEST_SUITE_P(
    Values, ShowStateTest,
    testing::Values(ShowCase{"Maximized", "maximized", player::ShowState::kMaximized},
                    ShowCase{"Normal", "normal", player::ShowState::kNormal},
                    ShowCase{"Minimized", "minimized", player::ShowState::kMinimized},
                    ShowCase{"Unset", "", player::ShowState::kMaximized},
                    ShowCase{"Unknown", "fullscreen", player::ShowState::kMaximized},
                    ShowCase{"OtherCase", "Normal", player::ShowState::kMaximized}),
    [](const testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

// The messages go into a set, which drops duplicates, so four problems must leave four entries;
// two problems sharing a sentence would leave three.
TEST(ProblemMessageTest, EachProblemHasItsOwnItalianSentence) {
  EXPECT_EQ(player::ProblemMessage(rebus::RebusFileProblem::kNone), "");
  std::set<std::string> messages;
  for (const rebus::RebusFileProblem problem :
       {rebus::RebusFileProblem::kMissing, rebus::RebusFileProblem::kEmpty,
        rebus::RebusFileProblem::kUnreadable, rebus::RebusFileProblem::kTooLarge}) {
    const std::string message = player::ProblemMessage(problem);
    EXPECT_TRUE(message.starts_with("Nessun rebus da mostrare")) << message;
    EXPECT_NE(message.find("vozzalino.txt"), std::string::npos) << message;
    messages.insert(message);
  }
  EXPECT_EQ(messages.size(), 4u);
  // A picture renamed is, to the user, a file that cannot be read.
  EXPECT_EQ(player::ProblemMessage(RebusFileProblem::kBinary),
            player::ProblemMessage(RebusFileProblem::kUnreadable));
}

// The work file read from disk: what stops it being read, before its bytes are looked at.
class WorkFileTest : public testing::Test {
 protected:
  // The name is joined on by plain concatenation, so the file lands inside the folder only when
  // path() ends in a separator.
  std::string WorkPath() const { return folder_.path() + "vozzalino.txt"; }
  void Write(const std::string& bytes) const {
    // Binary mode keeps each byte as given; text mode on Windows would write "\r\n" for "\n" and
    // change the length. The stream is a temporary, closed at the end of the statement, so the
    // bytes are on disk before the test reads them.
    std::ofstream(testing_support::FsPath(WorkPath()), std::ios::binary) << bytes;
  }

 private:
  testing_support::TempDir folder_;
};

// The newline before the separator and the one that ends the file belong to neither part.
TEST_F(WorkFileTest, ReadsTheRebus) {
  Write("S TRA DA\n---\nSTRADA\n");
  const rebus::RebusFile work = player::ReadWorkFile(WorkPath());
  EXPECT_EQ(work.problem, RebusFileProblem::kNone);
  EXPECT_EQ(work.rebus.puzzle, "S TRA DA");
  EXPECT_EQ(work.rebus.solution, "STRADA");
}

struct SizeCase {
  const char* name;
  std::uint64_t bytes;
  RebusFileProblem problem;
};

// Takes the folder and Write from WorkFileTest and the parameter from WithParamInterface, since
// the base is already a Test.
class WorkFileSizeTest : public WorkFileTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(WorkFileSizeTest, IsReadUpToTheLimit) {
  // Plain letters are valid text, so the size alone decides the outcome.
  Write(std::string(static_cast<std::size_t>(GetParam().bytes), 'A'));
  EXPECT_EQ(player::ReadWorkFile(WorkPath()).problem, GetParam().problem);
}

// The limit is inclusive: a file of exactly kMaxRebusFileBytes is read, and one more byte is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WorkFileSizeTest,
    testing::Values(SizeCase{"LargestAccepted", rebus::kMaxRebusFileBytes, RebusFileProblem::kNone},
                    SizeCase{"TooLarge", rebus::kMaxRebusFileBytes + 1,
                             RebusFileProblem::kTooLarge}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(WorkFileTest, MissingFileIsReported) {
  EXPECT_EQ(player::ReadWorkFile(WorkPath()).problem, RebusFileProblem::kMissing);
}

// The path exists, so kMissing would be wrong, yet it cannot be read as a file.
TEST_F(WorkFileTest, FolderInItsPlaceIsUnreadable) {
  std::filesystem::create_directory(testing_support::FsPath(WorkPath()));
  EXPECT_EQ(player::ReadWorkFile(WorkPath()).problem, RebusFileProblem::kUnreadable);
}

TEST_F(WorkFileTest, BytesThatAreNoTextAreBinary) {
  // The length is passed because the bytes hold NULs: without it the string would end after the
  // first 8 of its 16 bytes.
  Write(std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  EXPECT_EQ(player::ReadWorkFile(WorkPath()).problem, RebusFileProblem::kBinary);
}

}  // namespace
