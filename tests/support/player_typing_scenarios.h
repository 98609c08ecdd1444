/*
 * Plays one sample rebus, whose answer QUALCUNO TREMA takes 13 boxes in words of 8 and 5, and
 * checks what the window reads, shows, colours and focuses after each input. Every scenario is a
 * free function that opens the rebus itself before it sends anything, so none depends on what
 * another left behind. The boxes are compared as one string, an underscore for an empty box and a
 * space between the words. The typed suite at the end wraps each function in a test that hands it
 * the fixture's driver.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "player/player_look.h"
#include "tests/support/player_driver.h"

// The player as a game, as both players play it: typing the answer into the boxes, Enter's
// verdict, the helps, the solution, the mouse and the window's own keys. Written once, run over
// each front end's real window through a driver.
namespace testing_support {

// One step of input: characters typed, or a key pressed.
using Input = std::variant<std::string, PlayerKey>;

// Sends one step by the alternative the variant holds: get_if yields null when it is not a string,
// and the key is then the only one left. A third alternative in Input would need its own branch
// here, or std::get would throw.
inline void Give(PlayerDriver& player, const Input& input) {
  if (const auto* text = std::get_if<std::string>(&input)) {
    player.Type(*text);
  } else {
    player.Press(std::get<PlayerKey>(input));
  }
}

// Checks the state before any input. The other scenarios rely on it when they type straight after
// Open, without a click to reach the boxes.
inline void OpensReadyToTypeWithTheDiagramNamingTheBoxes(PlayerDriver& player) {
  player.Open(SampleTwelve());
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  // The diagram line leaves the puzzle for the boxes' name.
  EXPECT_EQ(player.Read(PlayerPart::kPuzzle), "QUALC 1   3 MA");
  EXPECT_EQ(player.Name(PlayerPart::kBoxes), "Risposta (8 5)");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "________ _____");
  for (const PlayerPart part :
       {PlayerPart::kHelpButton, PlayerPart::kHelpKey, PlayerPart::kShowSolutionButton,
        PlayerPart::kShowSolutionKey, PlayerPart::kResult}) {
    // Scoped enums do not print themselves, so the part's number is what tells a failure in this
    // loop from another.
    EXPECT_TRUE(player.Shown(part)) << static_cast<int>(part);
  }
  // Captions are compared in capitals, so a front end may write its buttons in another letter
  // case. The constants themselves have to be in capitals for this to match.
  EXPECT_EQ(Upper(player.Read(PlayerPart::kHelpButton)), player::look::kHelpCaption);
  EXPECT_EQ(Upper(player.Read(PlayerPart::kShowSolutionButton)),
            player::look::kShowSolutionCaption);
  EXPECT_EQ(player.Read(PlayerPart::kHelpKey), "F1");
  EXPECT_EQ(player.Read(PlayerPart::kShowSolutionKey), "F2");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "");
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.BoxColour(0), player::look::kBoxFill);
}

// Until the rebus is finished, nothing that assistive tools read holds the answer.
inline void NothingReadsOutTheSolutionBeforeTheEnd(PlayerDriver& player) {
  player.Open(SampleTwelve());
  // The second word is searched for because the puzzle's own text, QUALC 1   3 MA, does not
  // contain it. Looking for the whole answer would miss a leak of one word.
  EXPECT_EQ(player.ReadEverything().find("TREMA"), std::string::npos);
  player.Press(PlayerKey::kF2);
  EXPECT_EQ(player.ReadEverything().find("TREMA"), std::string::npos);
  player.Press(PlayerKey::kF2);
  // Also shows that the search can find the word at all; without this, the two absences above
  // would prove little.
  EXPECT_NE(player.ReadEverything().find("TREMA"), std::string::npos);
}

// The keys among the boxes: letters, the blank, Backspace, the arrows, Home and End.
inline void TypingFillsTheBoxes(PlayerDriver& player) {
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    std::string boxes;
  };
  // In the arrows case V overwrites U in the second box, and A goes into the last one. The cursor
  // stays on that last box, so two Lefts reach the third box of TREMA: __M_A. Backspace on an
  // empty box clears the one before and moves there, so after QU two of them empty both boxes and
  // A lands first. Ctrl+Left inside a word stops at its start, and only the next one reaches the
  // word before, which is why X replaces Q.
  const std::vector<Case> cases = {
      {"letters and a blank", {"qualcuno trema"}, "QUALCUNO TREMA"},
      {"the blank jumps to the next word", {"qu tr"}, "QU______ TR___"},
      {"accented letters", {"\u00e8\u00c9\u00f2"}, "\u00c8\u00c9\u00d2_____ _____"},
      // The tab character as Ctrl+I types it, which no dialog key takes.
      {"non-letters ignored", {"1q.,!'-u\t"}, "QU______ _____"},
      {"beyond the first plane ignored", {"\U0001F600q"}, "Q_______ _____"},
      {"Backspace", {"QUALX", PlayerKey::kBackspace, "CUNO"}, "QUALCUNO _____"},
      {"Backspace on an empty box",
       {"QU", PlayerKey::kBackspace, PlayerKey::kBackspace, "A"},
       "A_______ _____"},
      {"arrows, Home and End",
       {"QUALCUNO", PlayerKey::kHome, PlayerKey::kRight, "V", PlayerKey::kEnd, "A",
        PlayerKey::kLeft, PlayerKey::kLeft, "M"},
       "QVALCUNO __M_A"},
      {"Ctrl and the arrows jump words",
       {"QUALCU", PlayerKey::kCtrlRight, "T", PlayerKey::kCtrlLeft, PlayerKey::kCtrlLeft, "X"},
       "XUALCU__ T____"},
      {"Ctrl+Left goes back to the word's start",
       {"QUALCUNO", PlayerKey::kCtrlLeft, PlayerKey::kRight, "V"},
       "QVALCUNO _____"},
      // à, as an Italian keyboard sends it, is a letter like the others.
      {"corrected, then an accented letter at the start",
       {"QUALX", PlayerKey::kBackspace, "CUNO", PlayerKey::kCtrlLeft, PlayerKey::kRight, "V",
        PlayerKey::kEnd, "A", PlayerKey::kHome, "\u00e0"},
       "\u00c0VALCUNO ____A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Open(SampleTwelve());
    for (const Input& input : c.inputs) Give(player, input);
    EXPECT_EQ(player.Read(PlayerPart::kBoxes), c.boxes);
    EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
    // Holds even for the first case, which types the whole right answer: full boxes are not judged
    // until Enter.
    EXPECT_EQ(player.Read(PlayerPart::kResult), "");
    EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  }
}

// Enter says what is wrong with the answer, or that it is right; what was typed is kept, right
// or wrong, and typing on clears the verdict.
inline void EnterJudgesTheAnswer(PlayerDriver& player) {
  // Rounds of one case share a window, so the letters add up: QUALCUNO, then TREMO, fills all 13
  // boxes and turns the verdict from letters missing to wrong.
  struct Round {
    std::string typed;
    PlayerKey enter;
    std::string result;
  };
  struct Case {
    const char* name;
    std::vector<Round> rounds;
    bool solved;
  };
  const std::string wrong = "Non \u00e8 giusto: riprova.";
  // The count of missing letters is that of the empty boxes: 13 - 8 = 5 after QUALCUNO, and 13 -
  // 12 = 1 takes the singular wording. Accents do not count against an answer.
  const std::vector<Case> cases = {
      {"right", {{"qualcuno trema", PlayerKey::kEnter, "RISOLTO"}}, true},
      {"right with accents", {{"QUALCUN\u00d2 TR\u00c8MA", PlayerKey::kEnter, "RISOLTO"}}, true},
      {"wrong", {{"QUALCUNO TREMO", PlayerKey::kEnter, wrong}}, false},
      {"incomplete", {{"QUALCUNO", PlayerKey::kEnter, "Mancano 5 lettere."}}, false},
      {"one missing", {{"QUALCUNO TREM", PlayerKey::kEnter, "Manca una lettera."}}, false},
      {"empty", {{"", PlayerKey::kEnter, "Mancano 13 lettere."}}, false},
      {"incomplete, then wrong by the keypad's Enter",
       {{"QUALCUNO", PlayerKey::kEnter, "Mancano 5 lettere."},
        {"TREMO", PlayerKey::kKeypadEnter, wrong}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Open(SampleTwelve());
    for (const Round& round : c.rounds) {
      player.Type(round.typed);
      // From the second round on, this checks that typing wiped the verdict of the round before.
      EXPECT_EQ(player.Read(PlayerPart::kResult), "");
      // Read back instead of spelled out in the table, so that the comparison after Enter catches
      // any change, such as accents dropped from a right answer.
      const std::string typed = player.Read(PlayerPart::kBoxes);
      player.Press(round.enter);
      EXPECT_EQ(player.Read(PlayerPart::kResult), round.result);
      EXPECT_EQ(player.Read(PlayerPart::kBoxes), typed);
    }
    EXPECT_EQ(player.Shown(PlayerPart::kSolution), c.solved);
    EXPECT_EQ(player.Shown(PlayerPart::kHelpButton), !c.solved);
    // Only for an unsolved rebus: once solved, typing leaves the verdict standing.
    if (!c.solved) {
      player.Type("A");
      EXPECT_EQ(player.Read(PlayerPart::kResult), "");
    }
  }
}

// Solved, the boxes turn and the solution shows; solved stays solved, whatever is pressed.
inline void SolvedTurnsTheBoxesAndShowsTheSolution(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Type("qualcuno trema");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  // The same box is looked at before and after Enter, so the change of colour is tied to the
  // verdict and not to the typing.
  EXPECT_EQ(player.BoxColour(3), player::look::kBoxFill);
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO");
  EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.Read(PlayerPart::kSolution), "QUALCUNO TREMA");
  for (const PlayerPart part : {PlayerPart::kHelpButton, PlayerPart::kHelpKey,
                                PlayerPart::kShowSolutionButton, PlayerPart::kShowSolutionKey}) {
    EXPECT_FALSE(player.Shown(part)) << static_cast<int>(part);
  }
  EXPECT_EQ(player.BoxColour(3), player::look::kSolvedFill);
  // Each of these would show if the boxes were still in play: a letter erased, a letter replaced,
  // or the verdict giving way to the question F2 asks.
  player.Press(PlayerKey::kBackspace);
  player.Type("X");
  player.Press(PlayerKey::kF2);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO");
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
}

// A wrong letter counts as one still to be given: after QX the help puts U over the X and does not
// go on to the third box. The next help gives A, and typing carries on from the box after it.
inline void HelpKeyAndButtonGiveOneLetterEach(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Type("QX");
  player.Press(PlayerKey::kF1);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QU______ _____");
  player.Click(PlayerPart::kHelpButton);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUA_____ _____");
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));  // the click left the keyboard in the boxes
  player.Type("LCUNO TREM");
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  player.Press(PlayerKey::kF1);  // the last letter, given, solves it
  // Two presses of F1 and one click make three, so the key and the button share one count. No
  // Enter was needed.
  EXPECT_EQ(player.Read(PlayerPart::kResult), "RISOLTO con 3 aiuti");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
}

// The blank belongs to the answer: it never gives the solution away. F2 does.
inline void ShowKeyFillsEveryBoxAndSpaceDoesNot(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Press(PlayerKey::kSpace);
  EXPECT_FALSE(player.Shown(PlayerPart::kSolution));
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "________ _____");
  EXPECT_TRUE(player.Shown(PlayerPart::kShowSolutionButton));
  // The X is wrong on purpose: showing the solution has to overwrite what was typed as well as
  // fill the empty boxes.
  player.Type("QUAX");
  // The first press only asks for confirmation; the second shows.
  player.Press(PlayerKey::kF2);
  player.Press(PlayerKey::kF2);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUALCUNO TREMA");
  EXPECT_EQ(player.Read(PlayerPart::kResult), "Ecco la soluzione.");
  EXPECT_TRUE(player.Shown(PlayerPart::kSolution));
  EXPECT_FALSE(player.Shown(PlayerPart::kShowSolutionButton));
  // Shown is not solved: the boxes keep their look.
  EXPECT_EQ(player.BoxColour(3), player::look::kBoxFill);
}

// A click on a box takes the keyboard there from wherever it was.
inline void AClickPutsTheCursorInABox(PlayerDriver& player) {
  player.Open(SampleTwelve());
  // Moves the keyboard off the boxes first, so the click has to bring the focus back as well as
  // place the cursor.
  player.Press(PlayerKey::kTab);
  ASSERT_TRUE(player.Focused(PlayerPart::kHelpButton));
  // Boxes count from 0 and the gap between the words is not one of them: 0 to 7 are the first
  // word, 8 opens the second, and 9 is its second box, hence _R___.
  player.ClickBox(9);
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  player.Type("R");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "________ _R___");
}

inline void KeyboardAloneReachesTheButtonsAndBack(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Type("QU");
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kHelpButton));
  // On a focused button Enter presses it and does not judge the answer. The focus stays on the
  // button, or the next Tab would not reach the one after it.
  player.Press(PlayerKey::kEnter);
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUA_____ _____");
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kShowSolutionButton));
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kReadingHelpButton));
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kNextButton));
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kListButton));
  player.Press(PlayerKey::kTab);
  EXPECT_TRUE(player.Focused(PlayerPart::kBoxes));
  // The cursor has kept its place through the whole round of Tabs: L goes right after the A that
  // the help gave.
  player.Type("L");
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "QUAL____ _____");
}

inline void QuitAndFullScreenKeysWorkFromTheBoxes(PlayerDriver& player) {
  player.Open(SampleTwelve());
  player.Press(PlayerKey::kCtrlF);
  EXPECT_TRUE(player.FullScreen());
  player.Press(PlayerKey::kCtrlF);
  EXPECT_FALSE(player.FullScreen());
  // The F of the chord must not also be typed as a letter.
  EXPECT_EQ(player.Read(PlayerPart::kBoxes), "________ _____");
  // Without this, a window already closed by the steps above would let the last check pass.
  ASSERT_TRUE(player.WindowOpen());
  player.Press(PlayerKey::kCtrlQ);
  EXPECT_FALSE(player.WindowOpen());
}

// The scenarios as one test suite; each front end instantiates it with its driver.
template <typename Driver>
class TypingScenarios : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with its own driver.
  Driver player_;
};
TYPED_TEST_SUITE_P(TypingScenarios);

// The test's name is also that of the class the macro defines, so the call needs its namespace to
// reach the function. The base class depends on the type parameter, so player_ has to be reached
// through this.
TYPED_TEST_P(TypingScenarios, OpensReadyToTypeWithTheDiagramNamingTheBoxes) {
  testing_support::OpensReadyToTypeWithTheDiagramNamingTheBoxes(this->player_);
}

TYPED_TEST_P(TypingScenarios, NothingReadsOutTheSolutionBeforeTheEnd) {
  testing_support::NothingReadsOutTheSolutionBeforeTheEnd(this->player_);
}

TYPED_TEST_P(TypingScenarios, TypingFillsTheBoxes) {
  testing_support::TypingFillsTheBoxes(this->player_);
}

TYPED_TEST_P(TypingScenarios, EnterJudgesTheAnswer) {
  testing_support::EnterJudgesTheAnswer(this->player_);
}

TYPED_TEST_P(TypingScenarios, SolvedTurnsTheBoxesAndShowsTheSolution) {
  testing_support::SolvedTurnsTheBoxesAndShowsTheSolution(this->player_);
}

TYPED_TEST_P(TypingScenarios, HelpKeyAndButtonGiveOneLetterEach) {
  testing_support::HelpKeyAndButtonGiveOneLetterEach(this->player_);
}

TYPED_TEST_P(TypingScenarios, ShowKeyFillsEveryBoxAndSpaceDoesNot) {
  testing_support::ShowKeyFillsEveryBoxAndSpaceDoesNot(this->player_);
}

TYPED_TEST_P(TypingScenarios, AClickPutsTheCursorInABox) {
  testing_support::AClickPutsTheCursorInABox(this->player_);
}

TYPED_TEST_P(TypingScenarios, KeyboardAloneReachesTheButtonsAndBack) {
  testing_support::KeyboardAloneReachesTheButtonsAndBack(this->player_);
}

TYPED_TEST_P(TypingScenarios, QuitAndFullScreenKeysWorkFromTheBoxes) {
  testing_support::QuitAndFullScreenKeysWorkFromTheBoxes(this->player_);
}

// A new scenario needs its TYPED_TEST_P above and its name in this list; GoogleTest reports a test
// that is defined but not listed.
REGISTER_TYPED_TEST_SUITE_P(TypingScenarios, OpensReadyToTypeWithTheDiagramNamingTheBoxes,
                            NothingReadsOutTheSolutionBeforeTheEnd, TypingFillsTheBoxes,
                            EnterJudgesTheAnswer, SolvedTurnsTheBoxesAndShowsTheSolution,
                            HelpKeyAndButtonGiveOneLetterEach, ShowKeyFillsEveryBoxAndSpaceDoesNot,
                            AClickPutsTheCursorInABox, KeyboardAloneReachesTheButtonsAndBack,
                            QuitAndFullScreenKeysWorkFromTheBoxes);

}  // namespace testing_support
