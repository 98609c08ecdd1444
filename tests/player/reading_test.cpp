// How a finished rebus reads, and the help that says how any rebus is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "player/diagram_layout.h"
#include "player/player_look.h"
#include "player/reading_help.h"
#include "player/rebus_game.h"
#include "player/rebus_screen.h"
#include "player/shown_text.h"
#include "player/text_rows.h"
#include "player/window_layout.h"
#include "player/work_file.h"
#include "rebus/conventions.h"
#include "rebus/diagram.h"
#include "rebus/letters.h"
#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "tests/support/fs_path.h"
#include "tests/support/read_rebus_file.h"
#include "tests/support/rebus_of_text.h"
#include "tests/support/temp_dir.h"

namespace {

using player::GameState;
using player::RebusGame;
using rebus::Diagram;

// Every shipped rebus reads one way as its solution, so the player can show how.
TEST(ReadingTest, EverySampleReadsAsItsSolution) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    const player::RebusScreen screen =
        player::ScreenFor(testing_support::ReadRebusFile(entry.path()));
    EXPECT_FALSE(screen.reading.empty()) << entry.path();
    EXPECT_EQ(screen.reading.find('('), std::string::npos) << entry.path();
    ++seen;
  }
  EXPECT_GE(seen, 15);
}

struct ReadingCase {
  const char* name;
  rebus::RebusFile work_file;
  std::string reading;
};

using testing_support::RebusOfText;

rebus::RebusFile ProblemFile(rebus::RebusFileProblem problem) {
  rebus::RebusFile work_file = RebusOfText("DA S DA\n---\nSTRADA\n");
  work_file.problem = problem;
  return work_file;
}

// A rebus as long as a work file may be.
std::string LargestRebus() {
  std::string puzzle;
  while (puzzle.size() + 10 < rebus::kMaxRebusFileBytes) puzzle += "S TRA DA ";
  return puzzle + "\n---\nSTRADA\n";
}

class ScreenReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ScreenReadingTest, IsTheOneWayTheConventionsGive) {
  EXPECT_EQ(player::ScreenFor(GetParam().work_file).reading, GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(
    Rebuses, ScreenReadingTest,
    testing::Values(
        ReadingCase{"DiagramLineLeftOut",
                    RebusOfText("DA S DA\nNA S NA\n\n(6 6)\n---\nSTRADA STRANA\n"),
                    "S TRA DA \u00b7 S TRA NA"},
        ReadingCase{"LettersAsDrawn", RebusOfText("QUALC 1   3 MA\n---\nQUALCUNO TREMA\n"),
                    "QUALC UNO TRE MA"},
        ReadingCase{"PuzzleNotReadAsTheSolution", RebusOfText("CA NE\n---\nSTRADA\n"), ""},
        ReadingCase{"NoSolution", RebusOfText("DA S DA\n"), ""},
        ReadingCase{"SolutionWithoutLetters", RebusOfText("DA S DA\n---\n42\n"), ""},
        ReadingCase{"Problem", ProblemFile(rebus::RebusFileProblem::kMissing), ""},
        // Too long for a rebus: not read at all, rather than read for minutes or out of stack.
        ReadingCase{"LargestWorkFile", RebusOfText(LargestRebus()), ""}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

// The help says every rule of the conventions' table, with its example drawn line by line.
TEST(ReadingHelpTest, HoldsEveryRuleWithItsExample) {
  const std::string help = player::ReadingHelpText();
  EXPECT_EQ(help.rfind(rebus::HelpIntroduction(), 0), 0u);
  std::size_t after = 0;
  for (const rebus::HelpRow& row : rebus::HelpRows()) {
    // In the table's order, each rule before its example and the example before its reading.
    const std::size_t name = help.find("\n" + row.name + "\n", after);
    ASSERT_NE(name, std::string::npos) << row.name;
    const std::size_t rule = help.find(row.rule, name);
    EXPECT_EQ(rule, name + row.name.size() + 2) << row.name;
    std::size_t at = rule;
    std::istringstream drawing(row.example);
    for (std::string line; std::getline(drawing, line);) {
      at = help.find("\n        " + line + "\n", at);
      ASSERT_NE(at, std::string::npos) << row.name << ": " << line;
    }
    at = help.find(player::look::kExampleReadingLead + row.example_reading + "\n", at);
    ASSERT_NE(at, std::string::npos) << row.name;
    after = at;
  }
  EXPECT_EQ(help.find(rebus::kHelpTitle), std::string::npos);
}

}  // namespace
