#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_look.h"
#include "player/work_file.h"
#include "rebus/rebus_file.h"
#include "rebus/rebus_text.h"
#include "tests/support/player_driver.h"

// What both players show of a work file and how their window behaves around it: the solution
// kept back, a rebus with nothing to reveal, a problem explained, the text fitted to the window,
// full screen and the keys that close. Written once, run over each front end's real window
// through a driver.
namespace testing_support {

inline rebus::RebusFile ParsedFile(const std::string& text) {
  rebus::RebusFile work_file;
  work_file.rebus = rebus::ParseRebus(text);
  return work_file;
}

// A problem wins over whatever rebus came with it.
inline rebus::RebusFile ProblemFile(rebus::RebusFileProblem problem) {
  rebus::RebusFile work_file = ParsedFile("DA S DA\n---\nSTRADA");
  work_file.problem = problem;
  return work_file;
}

// A window large enough that a rebus's text is far past a message's size.
inline constexpr int kLargeWidth = 1000;
inline constexpr int kLargeHeight = 700;

// The puzzle, or the message in its place, and the boxes when there is an answer to type;
// nothing gives the solution away, whatever is pressed or typed, when there are no boxes.
inline void ShowsWhatTheWorkFileHolds(PlayerDriver& player) {
  using rebus::RebusFileProblem;
  struct Case {
    const char* name;
    rebus::RebusFile work_file;
    std::string text;
    bool is_message;
    // The boxes as assistive tools read them; empty when there is no game.
    std::string boxes;
  };
  const std::vector<Case> cases = {
      {"with solution", ParsedFile("DA S DA\n---\nSTRADA"), "DA S DA", false, "______"},
      {"with diagram line", ParsedFile("DA S DA\n\n(3 3)\n---\nSTRADA"), "DA S DA", false,
       "___ ___"},
      {"with diagram not adding up", ParsedFile("DA S DA\n(2 2)\n---\nSTRADA"), "DA S DA", false,
       "______"},
      {"without separator", ParsedFile("DA S DA\n"), "DA S DA", false, ""},
      {"with empty solution", ParsedFile("DA S DA\n---\n\n"), "DA S DA", false, ""},
      {"with solution without letters", ParsedFile("DA S DA\n---\n1 2 3\n"), "DA S DA", false, ""},
      {"missing", ProblemFile(rebus::RebusFileProblem::kMissing),
       player::ProblemMessage(rebus::RebusFileProblem::kMissing), true, ""},
      {"empty", ProblemFile(rebus::RebusFileProblem::kEmpty),
       player::ProblemMessage(rebus::RebusFileProblem::kEmpty), true, ""},
      {"unreadable", ProblemFile(rebus::RebusFileProblem::kUnreadable),
       player::ProblemMessage(rebus::RebusFileProblem::kUnreadable), true, ""},
      {"too large", ProblemFile(rebus::RebusFileProblem::kTooLarge),
       player::ProblemMessage(rebus::RebusFileProblem::kTooLarge), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Open(c.work_file);
    EXPECT_EQ(player.Title(), player::look::kWindowTitle);
    EXPECT_EQ(player.Read(PlayerPart::kPuzzle), c.text);
    EXPECT_EQ(player.Name(PlayerPart::kPuzzle), c.text);
    const bool game = !c.boxes.empty();
    EXPECT_EQ(player.Shown(PlayerPart::kBoxes), game);
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), c.boxes);
    for (const PlayerPart part :
         {PlayerPart::kHelpButton, PlayerPart::kHelpKey, PlayerPart::kShowSolutionButton,
          PlayerPart::kShowSolutionKey, PlayerPart::kResult}) {
      EXPECT_EQ(player.Shown(part), game) << static_cast<int>(part);
    }
    EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
    // A message is read as one, at an ordinary size even in a large window; a rebus grows.
    player.Resize(kLargeWidth, kLargeHeight);
    const ShownPuzzle shown = player.Puzzle();
    if (c.is_message) {
      EXPECT_LE(shown.pixel_size, player::look::kMessagePixelSize);
      EXPECT_GE(shown.pixel_size, 16);
    } else {
      EXPECT_GT(shown.pixel_size, player::look::kMessagePixelSize);
    }
    if (game) continue;
    for (const PlayerKey key : {PlayerKey::kSpace, PlayerKey::kF1, PlayerKey::kF2,
                                PlayerKey::kEnter, PlayerKey::kKeypadEnter}) {
      player.Press(key);
    }
    player.Type("STRADA");
    EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
    EXPECT_EQ(player.Read(PlayerPart::kSolution), "");
    EXPECT_EQ(player.Read(PlayerPart::kPuzzle), c.text);
    EXPECT_TRUE(player.WindowOpen());
  }
}

// Shown large, the problem still reads at an ordinary size.
inline void ProblemReadsAtAnOrdinarySizeMaximised(PlayerDriver& player) {
  player.Open(ProblemFile(rebus::RebusFileProblem::kMissing));
  player.Maximise();
  ASSERT_TRUE(player.Maximised());
  const ShownPuzzle shown = player.Puzzle();
  EXPECT_LE(shown.pixel_size, player::look::kMessagePixelSize);
  EXPECT_GE(shown.pixel_size, 16);
  EXPECT_LE(shown.rows_width, shown.area_width);
  EXPECT_LE(shown.rows_height, shown.area_height);
}

// The solution is neither shown nor read until its button is pressed; then it is in the boxes
// and under them, and the keyboard is back in the boxes.
inline void SolutionStaysHiddenUntilItsButtonIsPressed(PlayerDriver& player) {
  player.Open(ParsedFile("DA S DA\n---\nSTRADA"));
  EXPECT_EQ(Upper(player.Read(PlayerPart::kShowSolutionButton)),
            player::look::kShowSolutionCaption);
  EXPECT_TRUE(player.Shown(PlayerPart::kShowSolutionButton));
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.Read(PlayerPart::kSolution), "");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "______");

  player.Click(PlayerPart::kShowSolutionButton);
  EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.Read(PlayerPart::kSolution), "STRADA");
  EXPECT_EQ(player.Name(PlayerPart::kSolution), "STRADA");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "STRADA");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "Ecco la soluzione.");
  EXPECT_FALSE(player.Shown(PlayerPart::kShowSolutionButton));
  EXPECT_FALSE(player.Shown(PlayerPart::kShowSolutionKey));
  EXPECT_TRUE(player.Shown(PlayerPart::kPuzzle));
  EXPECT_EQ(player.Read(PlayerPart::kPuzzle), "DA S DA");
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
}

// The puzzle's text grows with the window, bold, and its rows stay inside the share of the
// area that fitting uses.
inline void TextGrowsWithTheWindowAndStillFits(PlayerDriver& player) {
  const std::string puzzle = "NESS 1   \u00c8   \u00d7 FETTO\nDA 7 MBRE   A 9 MBRE";
  player.Open(ParsedFile(puzzle + "\n---\nNESSUN PERFETTO"));
  struct Size {
    int width;
    int height;
  };
  int previous = 0;
  for (const Size size : {Size{400, 300}, Size{700, 500}, Size{kLargeWidth, kLargeHeight}}) {
    SCOPED_TRACE(size.width);
    player.Resize(size.width, size.height);
    const ShownPuzzle shown = player.Puzzle();
    EXPECT_GT(shown.pixel_size, previous);
    EXPECT_TRUE(shown.bold);
    EXPECT_EQ(shown.rows,
              (std::vector<std::string>{"NESS 1   \u00c8   \u00d7 FETTO", "DA 7 MBRE   A 9 MBRE"}));
    EXPECT_LE(shown.rows_width, shown.area_width * player::look::kFillShare);
    EXPECT_LE(shown.rows_height, shown.area_height);
    previous = shown.pixel_size;
  }
}

// The text is shown and read as it is written, never as markup or with mnemonic prefixes.
inline void TextIsNotTakenForMarkup(PlayerDriver& player) {
  const std::string puzzle = "<b>A</b> &amp; B && &C";
  player.Open(ParsedFile(puzzle + "\n"));
  EXPECT_EQ(player.Read(PlayerPart::kPuzzle), puzzle);
  EXPECT_EQ(player.Name(PlayerPart::kPuzzle), puzzle);
  EXPECT_EQ(player.Puzzle().rows, std::vector<std::string>{puzzle});
  for (const PlayerPart part :
       {PlayerPart::kPuzzle, PlayerPart::kSolution, PlayerPart::kResult, PlayerPart::kReading}) {
    EXPECT_TRUE(player.TakesTextAsWritten(part)) << static_cast<int>(part);
  }
}

// Ctrl+F covers the screen, the rebus still there, and takes the window back to just where and
// how it was, maximised or not.
inline void CtrlFTogglesFullScreenAndBack(PlayerDriver& player) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    player.Open(ParsedFile("DA S DA\n---\nSTRADA"));
    if (maximised) player.Maximise();
    ASSERT_EQ(player.Maximised(), maximised);
    const ScreenRect framed = player.Frame();
    player.Press(PlayerKey::kCtrlF);
    EXPECT_TRUE(player.FullScreen());
    EXPECT_EQ(player.Frame(), player.Monitor());
    EXPECT_TRUE(player.Shown(PlayerPart::kShowSolutionButton));
    EXPECT_TRUE(player.Shown(PlayerPart::kPuzzle));
    player.Press(PlayerKey::kCtrlF);
    EXPECT_FALSE(player.FullScreen());
    EXPECT_EQ(player.Maximised(), maximised);
    EXPECT_EQ(player.Frame(), framed);
  }
}

inline void CloseKeysCloseThePlayer(PlayerDriver& player) {
  for (const PlayerKey key : {PlayerKey::kCtrlQ, PlayerKey::kAltF4}) {
    SCOPED_TRACE(static_cast<int>(key));
    player.Open(ParsedFile("DA S DA\n---\nSTRADA"));
    ASSERT_TRUE(player.WindowOpen());
    player.Press(key);
    EXPECT_FALSE(player.WindowOpen());
  }
}

// The letters of the chords, and Escape, alone neither close nor go full screen.
inline void KeysWithoutModifiersDoNotClose(PlayerDriver& player) {
  player.Open(ParsedFile("DA S DA\n"));
  for (const PlayerKey key : {PlayerKey::kLetterQ, PlayerKey::kLetterF, PlayerKey::kEscape}) {
    player.Press(key);
    EXPECT_TRUE(player.WindowOpen()) << static_cast<int>(key);
    EXPECT_FALSE(player.FullScreen()) << static_cast<int>(key);
  }
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class ScreenScenarios : public testing::Test {
 protected:
  Driver player_;
};
TYPED_TEST_SUITE_P(ScreenScenarios);

TYPED_TEST_P(ScreenScenarios, ShowsWhatTheWorkFileHolds) {
  testing_support::ShowsWhatTheWorkFileHolds(this->player_);
}

TYPED_TEST_P(ScreenScenarios, ProblemReadsAtAnOrdinarySizeMaximised) {
  testing_support::ProblemReadsAtAnOrdinarySizeMaximised(this->player_);
}

TYPED_TEST_P(ScreenScenarios, SolutionStaysHiddenUntilItsButtonIsPressed) {
  testing_support::SolutionStaysHiddenUntilItsButtonIsPressed(this->player_);
}

TYPED_TEST_P(ScreenScenarios, TextGrowsWithTheWindowAndStillFits) {
  testing_support::TextGrowsWithTheWindowAndStillFits(this->player_);
}

TYPED_TEST_P(ScreenScenarios, TextIsNotTakenForMarkup) {
  testing_support::TextIsNotTakenForMarkup(this->player_);
}

TYPED_TEST_P(ScreenScenarios, CtrlFTogglesFullScreenAndBack) {
  testing_support::CtrlFTogglesFullScreenAndBack(this->player_);
}

TYPED_TEST_P(ScreenScenarios, CloseKeysCloseThePlayer) {
  testing_support::CloseKeysCloseThePlayer(this->player_);
}

TYPED_TEST_P(ScreenScenarios, KeysWithoutModifiersDoNotClose) {
  testing_support::KeysWithoutModifiersDoNotClose(this->player_);
}

REGISTER_TYPED_TEST_SUITE_P(ScreenScenarios, ShowsWhatTheWorkFileHolds,
                            ProblemReadsAtAnOrdinarySizeMaximised,
                            SolutionStaysHiddenUntilItsButtonIsPressed,
                            TextGrowsWithTheWindowAndStillFits, TextIsNotTakenForMarkup,
                            CtrlFTogglesFullScreenAndBack, CloseKeysCloseThePlayer,
                            KeysWithoutModifiersDoNotClose);

}  // namespace testing_support
