// The grade word the player shows for the rebus on screen, and nothing for one it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "player/player_look.h"
#include "player/rebus_screen.h"
#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "tests/support/read_rebus_file.h"
#include "tests/support/rebus_of_text.h"

namespace {

using testing_support::RebusOfText;

struct CaptionCase {
  const char* what;
  rebus::RebusFile work_file;
  const char* caption;
};

TEST(GradeCaption, IsTheGradeOfAReadableRebusAndEmptyOtherwise) {
  rebus::RebusFile problem = RebusOfText("DA S DA\n---\nSTRADA\n");
  problem.problem = rebus::RebusFileProblem::kBinary;
  const std::vector<CaptionCase> cases = {
      {"names only", RebusOfText("PARA D SO\n\n(8)\n---\nPARADISO\n"), "FACILE"},
      {"tra twice, five readings", RebusOfText("DA S DA\nNA S NA\n\n(6 6)\n---\nSTRADA STRANA\n"),
       "MEDIO"},
      {"a sign and tra, three readings",
       RebusOfText("× D DA ERELAS DA\n\n(7 2 6)\n---\nPERDERE LA STRADA\n"), "DIFFICILE"},
      {"read as another answer", RebusOfText("CA NE\n---\nSTRADA\n"), ""},
      {"no solution", RebusOfText("DA S DA\n"), ""},
      {"outside the conventions", RebusOfText("A ? B\n---\nAB\n"), ""},
      {"a problem file", problem, ""},
  };
  for (const auto& c : cases) {
    const player::RebusScreen screen = player::ScreenFor(c.work_file);
    EXPECT_EQ(player::GradeCaption(screen), c.caption) << c.what;
    // A grade only where the player can also say how the rebus reads.
    EXPECT_EQ(screen.grade.has_value(), !screen.reading.empty()) << c.what;
  }
}

// Every hand-written rebus reads as its solution, so each shows a grade, and the grades are
// told apart by colour as well as by word.
TEST(GradeCaption, EverySampleShowsAGradeInItsColour) {
  std::set<std::string> captions;
  std::set<std::uint32_t> colours;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    const player::RebusScreen screen =
        player::ScreenFor(testing_support::ReadRebusFile(entry.path()));
    ASSERT_TRUE(screen.grade) << entry.path();
    captions.insert(player::GradeCaption(screen));
    colours.insert(player::look::GradeColour(*screen.grade));
  }
  EXPECT_EQ(captions, (std::set<std::string>{"FACILE", "MEDIO", "DIFFICILE"}));
  EXPECT_EQ(colours.size(), 3u);
}

}  // namespace
