// A rebus file read from disk, and what stops it being read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using rebus::RebusFileProblem;

class WorkFileTest : public testing::Test {
 protected:
  std::filesystem::path WorkPath() const {
    return testing_support::FsPath(folder_.path()) / "rebus.txt";
  }

  void Write(const std::string& bytes) const {
    std::ofstream(WorkPath(), std::ios::binary) << bytes;
  }

 private:
  testing_support::TempDir folder_;
};

TEST_F(WorkFileTest, ReadsAndDecodesTheRebus) {
  Write("caff\xE8 + \x80\r\n---\r\nCAFF\xC8\r\n");
  const rebus::RebusFile work = rebus::ReadRebusFile(WorkPath());
  EXPECT_EQ(work.problem, rebus::RebusFileProblem::kNone);
  EXPECT_EQ(work.rebus.puzzle, "caff\xC3\xA8 + \xE2\x82\xAC");
  EXPECT_EQ(work.rebus.solution, "CAFF\xC3\x88");
  EXPECT_TRUE(work.rebus.has_solution);
}

struct ProblemCase {
  const char* name;
  std::string bytes;
  rebus::RebusFileProblem problem;
};

class WorkFileProblemTest : public WorkFileTest, public testing::WithParamInterface<ProblemCase> {};

TEST_P(WorkFileProblemTest, IsReported) {
  Write(GetParam().bytes);
  EXPECT_EQ(rebus::ReadRebusFile(WorkPath()).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, WorkFileProblemTest,
    testing::Values(ProblemCase{"Empty", "", rebus::RebusFileProblem::kEmpty},
                    ProblemCase{"OnlyBlankLines", "\r\n  \r\n", rebus::RebusFileProblem::kEmpty},
                    ProblemCase{"OnlyASolution", "---\nSTRADA\n", rebus::RebusFileProblem::kEmpty},
                    ProblemCase{"LargestAccepted", std::string(rebus::kMaxRebusFileBytes, 'A'),
                                rebus::RebusFileProblem::kNone},
                    ProblemCase{"TooLarge", std::string(rebus::kMaxRebusFileBytes + 1, 'A'),
                                rebus::RebusFileProblem::kTooLarge},
                    ProblemCase{"PictureRenamed",
                                std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20),
                                rebus::RebusFileProblem::kBinary},
                    ProblemCase{"PictureHeaderAlone",
                                std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                                rebus::RebusFileProblem::kBinary},
                    ProblemCase{"MostlyControlCharacters",
                                "\x01\x02\x03\x04\x05\x06"
                                "AB\n",
                                rebus::RebusFileProblem::kBinary}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST_F(WorkFileTest, MissingFileIsReported) {
  EXPECT_EQ(rebus::ReadRebusFile(WorkPath()).problem, rebus::RebusFileProblem::kMissing);
}

TEST_F(WorkFileTest, FolderInItsPlaceIsUnreadable) {
  std::filesystem::create_directory(WorkPath());
  EXPECT_EQ(rebus::ReadRebusFile(WorkPath()).problem, rebus::RebusFileProblem::kUnreadable);
}

}  // namespace
