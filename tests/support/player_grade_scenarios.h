#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/path.h"
#include "player/player_look.h"
#include "rebus/grade.h"
#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

// How both players show the difficulty grade: the word in the top right corner, in its colour,
// from the start and once finished, for a rebus the conventions read as its solution; nothing
// for one they do not read, one with no solution, and a work file with a problem. Written once,
// run over each front end's real window through a driver whose kGrade part is the grade's word.
namespace testing_support {

struct GradeCase {
  const char* what;
  rebus::RebusFile work_file;
  // None: the window shows no grade at all.
  std::optional<rebus::Grade> grade;
};

// A problem wins over the readable rebus that came with it.
inline rebus::RebusFile GradedFileWithProblem(rebus::RebusFileProblem problem) {
  rebus::RebusFile work_file = MakeRebus("DA S DA", "STRADA");
  work_file.problem = problem;
  return work_file;
}

inline std::vector<GradeCase> GradeCases() {
  using enum rebus::Grade;
  using enum rebus::RebusFileProblem;
  rebus::RebusFile puzzle_only;
  puzzle_only.rebus = rebus::ParseRebus("DA S DA\n");
  return {
      {"names only", MakeRebus("PARA D SO\n\n(8)", "PARADISO"), kFacile},
      {"tra, two readings", MakeRebus("DA S DA\n\n(6)", "STRADA"), kFacile},
      {"tra twice, five readings", MakeRebus("DA S DA\nNA S NA\n\n(6 6)", "STRADA STRANA"), kMedio},
      {"a sign and tra, three readings",
       MakeRebus("× D DA ERELAS DA\n\n(7 2 6)", "PERDERE LA STRADA"), kDifficile},
      {"read as another answer", MakeRebus("CA NE", "STRADA"), std::nullopt},
      {"outside the conventions", MakeRebus("A ? B", "AB"), std::nullopt},
      {"no solution", puzzle_only, std::nullopt},
      {"missing", GradedFileWithProblem(kMissing), std::nullopt},
      {"unreadable", GradedFileWithProblem(kUnreadable), std::nullopt},
      {"binary", GradedFileWithProblem(kBinary), std::nullopt},
      {"too large", GradedFileWithProblem(kTooLarge), std::nullopt},
      {"empty", GradedFileWithProblem(kEmpty), std::nullopt},
  };
}

// The grade as shown: read with its name before the word, right-aligned to the column in the
// margin above the puzzle, at least as tall as its letters, in its own colour.
inline void ExpectGradeShown(PlayerDriver& player, rebus::Grade grade) {
  const std::string word(rebus::GradeWord(grade));
  ASSERT_TRUE(player.Shown(PlayerPart::kGrade));
  EXPECT_EQ(player.Read(PlayerPart::kGrade), "Difficolt\u00e0: " + word);
  const ScreenRect shown = player.Bounds(PlayerPart::kGrade);
  const ScreenRect puzzle = player.Bounds(PlayerPart::kPuzzle);
  EXPECT_EQ(shown.right, puzzle.right);
  EXPECT_GE(shown.top, 0);
  EXPECT_LE(shown.bottom, puzzle.top);
  EXPECT_GE(shown.bottom - shown.top, player::look::kGradePixelSize);
  EXPECT_EQ(player.InkColour(PlayerPart::kGrade), player::look::GradeColour(grade));
}

inline void ShowsTheGradeOfAReadableRebusOnly(PlayerDriver& player) {
  // The grade takes no room from the column, and no grade leaves no gap: the puzzle, or the
  // message in its place, starts at the same height on every screen.
  std::set<int> puzzle_tops;
  for (const GradeCase& c : GradeCases()) {
    SCOPED_TRACE(c.what);
    player.Open(c.work_file);
    puzzle_tops.insert(player.Bounds(PlayerPart::kPuzzle).top);
    if (c.grade) {
      ExpectGradeShown(player, *c.grade);
      EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
      continue;
    }
    EXPECT_FALSE(player.Shown(PlayerPart::kGrade));
    EXPECT_EQ(player.Read(PlayerPart::kGrade), "");
    // Not even a hidden, empty control for assistive tools to come across.
    EXPECT_EQ(player.ReadEverything().find(player::look::kGradeName), std::string::npos);
  }
  EXPECT_EQ(puzzle_tops.size(), 1u);
}

// Once the solution is shown or typed, and on reopening the rebus after either, the grade is
// the same word: it neither turns into the outcome nor gives the answer away.
inline void GradeStaysOnceFinished(PlayerDriver& player) {
  TempDir data("vozzalini-grade");
  int kept = 0;
  for (const GradeCase& c : GradeCases()) {
    if (!c.grade) continue;
    SCOPED_TRACE(c.what);
    for (const bool typed : {false, true}) {
      SCOPED_TRACE(typed ? "typed" : "shown");
      const std::string folder =
          data.path() + "kept-" + std::to_string(++kept) + platform::kPathSeparator;
      player.OpenKeeping(c.work_file, folder);
      if (typed) {
        player.Type(c.work_file.rebus.solution);
        player.Press(PlayerKey::kEnter);
      } else {
        player.Press(PlayerKey::kF2);
        player.Press(PlayerKey::kF2);
      }
      ASSERT_TRUE(player.Shown(PlayerPart::kSolution));
      ExpectGradeShown(player, *c.grade);
      // Solved or shown, it opens so, the solution in view.
      player.OpenKeeping(c.work_file, folder);
      EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
      ExpectGradeShown(player, *c.grade);
    }
  }
}

// The word keeps to the corner and clear of the puzzle however the window is sized, down to
// the smallest, whose margin is shorter than the word.
inline void GradeSitsAboveThePuzzleAtAnySize(PlayerDriver& player) {
  struct Size {
    int width;
    int height;
  };
  const Size sizes[] = {
      {player::look::kMinWidth, player::look::kMinHeight},
      {player::look::kWidth, player::look::kHeight},
      {1400, 900},
  };
  // DIFFICILE, the longest word.
  player.Open(MakeRebus("× D DA ERELAS DA", "PERDERE LA STRADA"));
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player.Resize(size.width, size.height);
    ASSERT_TRUE(player.Shown(PlayerPart::kGrade));
    const ScreenRect shown = player.Bounds(PlayerPart::kGrade);
    const ScreenRect puzzle = player.Bounds(PlayerPart::kPuzzle);
    EXPECT_EQ(shown.right, puzzle.right);
    EXPECT_GE(shown.top, 0);
    EXPECT_LT(shown.top, shown.bottom);
    EXPECT_LE(shown.bottom, puzzle.top);
    EXPECT_EQ(player.InkColour(PlayerPart::kGrade),
              player::look::GradeColour(rebus::Grade::kDifficile));
  }
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class GradeScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(GradeScenarios);

TYPED_TEST_P(GradeScenarios, ShowsTheGradeOfAReadableRebusOnly) {
  testing_support::ShowsTheGradeOfAReadableRebusOnly(this->player_);
}

TYPED_TEST_P(GradeScenarios, GradeStaysOnceFinished) {
  testing_support::GradeStaysOnceFinished(this->player_);
}

TYPED_TEST_P(GradeScenarios, GradeSitsAboveThePuzzleAtAnySize) {
  testing_support::GradeSitsAboveThePuzzleAtAnySize(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(GradeScenarios, ShowsTheGradeOfAReadableRebusOnly,
                            GradeStaysOnceFinished, GradeSitsAboveThePuzzleAtAnySize);

}  // namespace testing_support
