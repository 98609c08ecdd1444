#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "player/player_look.h"
#include "rebus/conventions.h"
#include "rebus/rebus_file.h"
#include "tests/support/player_driver.h"
#include "tests/support/read_rebus_file.h"

// How both players tell how a rebus is read: the help on F3 or its button, in every state, and
// the reading of the rebus once it is finished. Written once, run over each front end's real
// window through a driver.
namespace testing_support {

inline std::vector<std::string> DrawingLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

// The help holds its title, its introduction and every rule of the table with its example,
// each line of the drawing, and the example's reading.
inline void ExpectTheWholeHelp(const std::string& read) {
  EXPECT_NE(read.find(rebus::kHelpTitle), std::string::npos) << read;
  EXPECT_NE(read.find(rebus::HelpIntroduction()), std::string::npos) << read;
  for (const rebus::HelpRow& row : rebus::HelpRows()) {
    EXPECT_NE(read.find(row.name), std::string::npos) << row.name;
    EXPECT_NE(read.find(row.rule), std::string::npos) << row.name;
    EXPECT_NE(read.find(row.example_reading), std::string::npos) << row.name;
    for (const std::string& line : DrawingLines(row.example)) {
      EXPECT_NE(read.find(line), std::string::npos) << row.name << ": " << line;
    }
  }
}

inline void HelpKeyShowsEveryRuleAndEscapeGivesTheKeyboardBack(PlayerDriver& player) {
  player.Open(SampleTwelve());
  ASSERT_TRUE(player.Focused(PlayerPart::kBoxes));
  EXPECT_TRUE(player.Shown(PlayerPart::kReadingHelpButton));
  EXPECT_EQ(Upper(player.Read(PlayerPart::kReadingHelpButton)), rebus::kHelpTitle);
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));

  player.Press(PlayerKey::kF3);
  ASSERT_TRUE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.Focused(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.Shown(PlayerPart::kReadingHelpClose));
  // Over the rebus: the boxes are out of sight and out of the keyboard's way.
  EXPECT_FALSE(player.Shown(PlayerPart::kBoxes));
  ExpectTheWholeHelp(player.Read(PlayerPart::kReadingHelp));

  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.Shown(PlayerPart::kBoxes));
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  player.Type("q");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "Q_______ _____");
}

// Escape, F3 again, or the close button, by mouse or by Enter: the keyboard goes back to where
// it was before the help opened, the boxes or a button.
inline void EveryWayOfClosingGivesTheKeyboardBackWhereItWas(PlayerDriver& player) {
  enum class Close { kEscape, kF3, kClick, kEnterOnTheButton };
  for (const PlayerPart before : {PlayerPart::kBoxes, PlayerPart::kHelpButton}) {
    for (const Close close :
         {Close::kEscape, Close::kF3, Close::kClick, Close::kEnterOnTheButton}) {
      SCOPED_TRACE(testing::Message() << "focus on part " << static_cast<int>(before)
                                      << ", closed by way " << static_cast<int>(close));
      player.Open(SampleTwelve());
      if (before == PlayerPart::kHelpButton) player.Press(PlayerKey::kTab);
      ASSERT_TRUE(player.Focused(before));
      player.Press(PlayerKey::kF3);
      ASSERT_TRUE(player.Shown(PlayerPart::kReadingHelp));
      switch (close) {
        case Close::kEscape:
          player.Press(PlayerKey::kEscape);
          break;
        case Close::kF3:
          player.Press(PlayerKey::kF3);
          break;
        case Close::kClick:
          player.Click(PlayerPart::kReadingHelpClose);
          break;
        case Close::kEnterOnTheButton:
          // Tab goes from the text to its close button, and stays in the panel.
          player.Press(PlayerKey::kTab);
          ASSERT_TRUE(player.Focused(PlayerPart::kReadingHelpClose));
          player.Press(PlayerKey::kEnter);
          break;
      }
      EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
      EXPECT_TRUE(player.Focused(before));
      EXPECT_EQ(player.Read(PlayerPart::kBoxes), "________ _____");
    }
  }
}

inline void ButtonOpensTheHelp(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Click(PlayerPart::kReadingHelpButton);
  ASSERT_TRUE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.Focused(PlayerPart::kReadingHelp));
  ExpectTheWholeHelp(player.Read(PlayerPart::kReadingHelp));
  player.Click(PlayerPart::kReadingHelpClose);
  EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
}

// The help is drawn as the conventions' table: heads over the example's two columns, then each
// rule's name, text, example as drawn and reading, each in its column and in its colour. Nothing
// can be typed into it, and no caret says otherwise.
inline void TheHelpIsTheConventionsTableInColumns(PlayerDriver& player) {
  namespace look = player::look;
  player.Open(SampleTwelve());
  player.Press(PlayerKey::kF3);
  ASSERT_TRUE(player.Focused(PlayerPart::kReadingHelp));
  EXPECT_FALSE(player.ShowsCaret(PlayerPart::kReadingHelp));

  const std::vector<std::vector<ShownCell>> rows = player.ReadingHelpRows();
  const std::vector<rebus::HelpRow> rules = rebus::HelpRows();
  ASSERT_EQ(rows.size(), rules.size() + 1);
  for (const std::vector<ShownCell>& row : rows) ASSERT_EQ(row.size(), 4u);
  struct Expected {
    std::string text;
    std::uint32_t colour;
    bool bold;
  };
  std::vector<std::vector<Expected>> expected = {
      {{"", 0, false},
       {"", 0, false},
       {look::kExampleHead, look::kMessageColour, true},
       {look::kExampleReadingHead, look::kMessageColour, true}}};
  for (const rebus::HelpRow& rule : rules) {
    expected.push_back({{rule.name, look::kRuleNameColour, true},
                        {rule.rule, look::kRuleColour, false},
                        {rule.example, look::kExampleColour, true},
                        {rule.example_reading, look::kExampleReadingColour, true}});
  }
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      const ShownCell& cell = rows[row][column];
      const Expected& wanted = expected[row][column];
      SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
      EXPECT_EQ(cell.text, wanted.text);
      // Each column starts where it starts in every other row, right of the one before.
      EXPECT_EQ(cell.left, rows[1][column].left);
      if (column > 0) {
        EXPECT_GT(cell.left, rows[row][column - 1].left);
      }
      if (wanted.text.empty()) continue;
      EXPECT_EQ(cell.colour, wanted.colour);
      EXPECT_EQ(cell.bold, wanted.bold);
    }
  }
}

// F2 behind the open help shows nothing; the game is as it was once the help is closed.
inline void TheGameWaitsBehindTheHelp(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Press(PlayerKey::kF3);
  player.Press(PlayerKey::kF2);
  player.Press(PlayerKey::kF2);
  player.Type("qualcuno");
  player.Press(PlayerKey::kEscape);
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "________ _____");
}

// The help is there whatever the player shows: no work file, no solution, a rebus solved or
// shown.
inline void TheHelpIsThereInEveryState(PlayerDriver& player) {
  struct State {
    const char* name;
    rebus::RebusFile work_file;
    std::vector<PlayerKey> keys;
    std::string typed;
  };
  rebus::RebusFile missing;
  missing.problem = rebus::RebusFileProblem::kMissing;
  rebus::RebusFile puzzle_only;
  puzzle_only.rebus = rebus::ParseRebus("DA S DA\n");
  const std::vector<State> states = {
      {"missing work file", missing, {}, ""},
      {"no solution", puzzle_only, {}, ""},
      {"solved", SampleTwelve(), {PlayerKey::kEnter}, "qualcuno trema"},
      {"shown", SampleTwelve(), {PlayerKey::kF2, PlayerKey::kF2}, ""},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    player.Open(state.work_file);
    if (!state.typed.empty()) player.Type(state.typed);
    for (const PlayerKey key : state.keys) player.Press(key);
    EXPECT_TRUE(player.Shown(PlayerPart::kReadingHelpButton));
    player.Press(PlayerKey::kF3);
    ASSERT_TRUE(player.Shown(PlayerPart::kReadingHelp));
    ExpectTheWholeHelp(player.Read(PlayerPart::kReadingHelp));
    player.Press(PlayerKey::kEscape);
    EXPECT_FALSE(player.Shown(PlayerPart::kReadingHelp));
    player.Click(PlayerPart::kReadingHelpButton);
    EXPECT_TRUE(player.Shown(PlayerPart::kReadingHelp));
  }
}

// Solved by typing or shown with F2, rebus 0001 says how it reads, and not before.
inline void SampleOneShowsItsReadingOnceFinished(PlayerDriver& player,
                                                 const std::filesystem::path& samples) {
  const rebus::RebusFile sample = testing_support::ReadRebusFile(samples / "vozzalino_0001.txt");
  ASSERT_EQ(sample.problem, rebus::RebusFileProblem::kNone);
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "solved" : "shown");
    player.Open(sample);
    EXPECT_FALSE(player.Shown(PlayerPart::kReading));
    EXPECT_EQ(player.Read(PlayerPart::kReading), "");
    if (typed) {
      player.Type("strada strana");
      player.Press(PlayerKey::kEnter);
    } else {
      player.Press(PlayerKey::kF2);
      player.Press(PlayerKey::kF2);
    }
    ASSERT_TRUE(player.Shown(PlayerPart::kSolution));
    EXPECT_EQ(player.Read(PlayerPart::kSolution), "STRADA STRANA");
    EXPECT_TRUE(player.Shown(PlayerPart::kReading));
    EXPECT_EQ(player.Read(PlayerPart::kReading), "S TRA DA \u00b7 S TRA NA");
  }
}

// A puzzle that the conventions do not read as its solution: the solution alone.
inline void NoSingleReadingMeansNoReadingLine(PlayerDriver& player) {
  player.Open(MakeRebus("CA NE", "STRADA"));
  player.Press(PlayerKey::kF2);
  player.Press(PlayerKey::kF2);
  ASSERT_TRUE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.Read(PlayerPart::kSolution), "STRADA");
  EXPECT_FALSE(player.Shown(PlayerPart::kReading));
  EXPECT_EQ(player.Read(PlayerPart::kReading), "");
}

// The scenarios as one test suite; each front end instantiates it with its driver, a
// PlayerDriver that also has `static std::filesystem::path Samples()`.
template <typename Driver>
class ReadingScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(ReadingScenarios);

TYPED_TEST_P(ReadingScenarios, HelpKeyShowsEveryRuleAndEscapeGivesTheKeyboardBack) {
  testing_support::HelpKeyShowsEveryRuleAndEscapeGivesTheKeyboardBack(this->player_);
}

TYPED_TEST_P(ReadingScenarios, EveryWayOfClosingGivesTheKeyboardBackWhereItWas) {
  testing_support::EveryWayOfClosingGivesTheKeyboardBackWhereItWas(this->player_);
}

TYPED_TEST_P(ReadingScenarios, ButtonOpensTheHelp) {
  testing_support::ButtonOpensTheHelp(this->player_);
}

TYPED_TEST_P(ReadingScenarios, TheHelpIsTheConventionsTableInColumns) {
  testing_support::TheHelpIsTheConventionsTableInColumns(this->player_);
}

TYPED_TEST_P(ReadingScenarios, TheGameWaitsBehindTheHelp) {
  testing_support::TheGameWaitsBehindTheHelp(this->player_);
}

TYPED_TEST_P(ReadingScenarios, TheHelpIsThereInEveryState) {
  testing_support::TheHelpIsThereInEveryState(this->player_);
}

TYPED_TEST_P(ReadingScenarios, SampleOneShowsItsReadingOnceFinished) {
  testing_support::SampleOneShowsItsReadingOnceFinished(this->player_, TypeParam::Samples());
}

TYPED_TEST_P(ReadingScenarios, NoSingleReadingMeansNoReadingLine) {
  testing_support::NoSingleReadingMeansNoReadingLine(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(ReadingScenarios, HelpKeyShowsEveryRuleAndEscapeGivesTheKeyboardBack,
                            EveryWayOfClosingGivesTheKeyboardBackWhereItWas, ButtonOpensTheHelp,
                            TheHelpIsTheConventionsTableInColumns, TheGameWaitsBehindTheHelp,
                            TheHelpIsThereInEveryState, SampleOneShowsItsReadingOnceFinished,
                            NoSingleReadingMeansNoReadingLine);

}  // namespace testing_support
