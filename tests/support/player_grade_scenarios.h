#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rebus/rebus_file.h"
#include "tests/support/player_driver.h"

// How both players show the difficulty grade: the word, from the start and after, for a rebus
// the conventions read as its solution, and nothing for one they do not. Written once, run over
// each front end's real window through a driver whose kGrade part is the grade's text.
namespace testing_support {

inline void ReadableRebusShowsItsGradeThroughout(PlayerDriver& player) {
  struct Case {
    rebus::RebusFile work_file;
    const char* grade;
  };
  const Case cases[] = {
      {MakeRebus("PARA D SO\n\n(8)", "PARADISO"), "FACILE"},
      {MakeRebus("DA S DA\nNA S NA\n\n(6 6)", "STRADA STRANA"), "MEDIO"},
      {MakeRebus("× D DA ERELAS DA\n\n(7 2 6)", "PERDERE LA STRADA"), "DIFFICILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    player.Open(c.work_file);
    ASSERT_TRUE(player.Shown(PlayerPart::kGrade));
    EXPECT_EQ(Upper(player.Read(PlayerPart::kGrade)), c.grade);
    // The grade stays once the solution is shown, and the keyboard stays in the boxes.
    EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
    player.Press(PlayerKey::kF2);
    EXPECT_TRUE(player.Shown(PlayerPart::kGrade));
    EXPECT_EQ(Upper(player.Read(PlayerPart::kGrade)), c.grade);
  }
}

inline void UnreadableRebusShowsNoGrade(PlayerDriver& player) {
  rebus::RebusFile missing = MakeRebus("DA S DA", "STRADA");
  missing.problem = rebus::RebusFileProblem::kMissing;
  const rebus::RebusFile cases[] = {
      MakeRebus("CA NE", "STRADA"),  // read as another answer
      MakeRebus("A ? B", "AB"),      // outside the conventions
      missing,
  };
  for (const auto& work_file : cases) {
    player.Open(work_file);
    EXPECT_FALSE(player.Shown(PlayerPart::kGrade));
    EXPECT_EQ(player.Read(PlayerPart::kGrade), "");
  }
  // A readable one after them shows its grade again.
  player.Open(MakeRebus("PARA D SO", "PARADISO"));
  EXPECT_TRUE(player.Shown(PlayerPart::kGrade));
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class GradeScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(GradeScenarios);

TYPED_TEST_P(GradeScenarios, ReadableRebusShowsItsGradeThroughout) {
  testing_support::ReadableRebusShowsItsGradeThroughout(this->player_);
}

TYPED_TEST_P(GradeScenarios, UnreadableRebusShowsNoGrade) {
  testing_support::UnreadableRebusShowsNoGrade(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(GradeScenarios, ReadableRebusShowsItsGradeThroughout,
                            UnreadableRebusShowsNoGrade);

}  // namespace testing_support
