// The bytes of a rebus file, and what in them stops it being a rebus.
#include <gtest/gtest.h>

#include <string>

#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"

namespace {

using rebus::RebusFileProblem;

TEST(RebusFileTest, DecodesAndParsesTheBytes) {
  // A lone \xE8 before a space is not valid UTF-8, so the whole content is read as Windows-1252:
  // \xE8 becomes C3 A8, \x80 the euro sign E2 82 AC, and \xC8 becomes C3 88. The line ends and the
  // --- line belong to neither part.
  const rebus::RebusFile work = rebus::ParseRebusFile("caff\xE8 + \x80\r\n---\r\nCAFF\xC8\r\n");
  EXPECT_EQ(work.problem, rebus::RebusFileProblem::kNone);
  EXPECT_EQ(work.rebus.puzzle, "caff\xC3\xA8 + \xE2\x82\xAC");
  EXPECT_EQ(work.rebus.solution, "CAFF\xC3\x88");
  EXPECT_TRUE(work.rebus.has_solution);
}

struct ProblemCase {
  const char* name;
  // A std::string, because the picture cases hold NUL bytes that would end a C string.
  std::string bytes;
  rebus::RebusFileProblem problem;
};

class RebusFileProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(RebusFileProblemTest, IsReported) {
  EXPECT_EQ(rebus::ParseRebusFile(GetParam().bytes).problem, GetParam().problem);
}

// Blank lines, or a solution with no puzzle above it, still count as empty. The picture cases pass
// their length, 20 or 16, or the string would stop at the first NUL. In the last case 6 of the 9
// bytes are control characters, even without counting the line feed.
INSTANTIATE_TEST_SUITE_P(
    Contents, RebusFileProblemTest,
    testing::Values(ProblemCase{"Empty", "", RebusFileProblem::kEmpty},
                    ProblemCase{"OnlyBlankLines", "\r\n  \r\n", RebusFileProblem::kEmpty},
                    ProblemCase{"OnlyASolution", "---\nSTRADA\n", RebusFileProblem::kEmpty},
                    ProblemCase{"PictureRenamed",
                                std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20),
                                RebusFileProblem::kBinary},
                    ProblemCase{"PictureHeaderAlone",
                                std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                                RebusFileProblem::kBinary},
                    ProblemCase{"MostlyControlCharacters",
                                "\x01\x02\x03\x04\x05\x06"
                                "AB\n",
                                RebusFileProblem::kBinary}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

}  // namespace
