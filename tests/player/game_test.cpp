// The player's game without any toolkit: the help order and the editing of the boxes, as
// every front end shares them.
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
#include "rebus/utf8.h"
#include "tests/support/fs_path.h"
#include "tests/support/read_rebus_file.h"
#include "tests/support/temp_dir.h"

namespace {

using player::GameState;
using player::RebusGame;
using rebus::Diagram;

struct PlayCase {
  const char* name;
  rebus::RebusText rebus;
  std::string puzzle;
  std::optional<rebus::Diagram> diagram;  // nothing when there is no game
};

class PreparePlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PreparePlayTest, ChoosesPuzzleAndBoxes) {
  const player::Play play = player::PreparePlay(GetParam().rebus);
  EXPECT_EQ(play.puzzle, GetParam().puzzle);
  ASSERT_EQ(play.game.has_value(), GetParam().diagram.has_value());
  if (play.game) {
    EXPECT_EQ(play.game->diagram(), *GetParam().diagram);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rebuses, PreparePlayTest,
    testing::Values(
        PlayCase{"DiagramLine",
                 {"QUALC 1   3 MA\n\n(8 5)", "QUALCUNO TREMA", true},
                 "QUALC 1   3 MA",
                 rebus::Diagram{"########", "#####"}},
        PlayCase{"DiagramLineGroupsDifferently",
                 {"X\n(4 9)", "QUALCUNO TREMA", true},
                 "X",
                 rebus::Diagram{"####", "#########"}},
        PlayCase{"NoDiagramLine", {"DA S DA", "STRADA", true}, "DA S DA", rebus::Diagram{"######"}},
        PlayCase{"SolutionLongerThanDiagram",
                 {"X\n(8 4)", "QUALCUNO TREMA", true},
                 "X",
                 rebus::Diagram{"########", "#####"}},
        PlayCase{"SolutionShorterThanDiagram",
                 {"X\n(8 6)", "QUALCUNO TREMA", true},
                 "X",
                 rebus::Diagram{"########", "#####"}},
        PlayCase{"NoSolutionKeepsTheDiagramAsText",
                 {"X\n\n(8 5)", "", false},
                 "X\n\n(8 5)",
                 std::nullopt},
        PlayCase{"SolutionWithoutLetters", {"X\n(3)", "100", true}, "X\n(3)", std::nullopt},
        PlayCase{"SolutionTooLongForBoxes", {"X", std::string(401, 'A'), true}, "X", std::nullopt},
        PlayCase{"NeitherDiagramNorSolution",
                 {"DA S DA\nNA S NA", "", false},
                 "DA S DA\nNA S NA",
                 std::nullopt}),
    [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

// Every shipped rebus states its diagram, and typing its solution solves it.
TEST(SamplesTest, EachIsSolvedByTypingItsSolution) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    const rebus::RebusFile work = testing_support::ReadRebusFile(entry.path());
    ASSERT_EQ(work.problem, rebus::RebusFileProblem::kNone) << entry.path();
    const rebus::PuzzleDiagram split = rebus::SplitDiagram(work.rebus.puzzle);
    ASSERT_TRUE(split.diagram) << entry.path();
    player::Play play = player::PreparePlay(work.rebus);
    ASSERT_TRUE(play.game) << entry.path();
    EXPECT_EQ(play.game->diagram(), *split.diagram) << entry.path();
    EXPECT_EQ(play.puzzle, split.puzzle);
    EXPECT_EQ(play.puzzle.find('('), std::string::npos) << entry.path();
    for (const char32_t c : rebus::ToCodePoints(work.rebus.solution)) play.game->Type(c);
    EXPECT_EQ(play.game->Check(), GameState::kSolved) << entry.path();
    EXPECT_EQ(play.game->Message(), "RISOLTO");
    ++seen;
  }
  EXPECT_GE(seen, 12);
}

std::string Typed(const RebusGame& game) { return game.Text(); }

TEST(GameTest, TypingFillsTheBoxesAndMovesOn) {
  RebusGame game({"#'###", "##"}, "L'ORO DI");
  EXPECT_EQ(Typed(game), "_'___ __");
  for (const char32_t c : std::u32string(U"l'o2r")) game.Type(c);
  EXPECT_EQ(Typed(game), "L'OR_ __");
  EXPECT_EQ(game.cursor(), 3);
  game.Type(U' ');  // the blank jumps to the next word, leaving a box empty
  EXPECT_EQ(game.cursor(), 4);
  game.Type(U'd');
  game.Type(U'\u00EC');  // ì shows as Ì
  EXPECT_EQ(Typed(game), "L'OR_ D\xC3\x8C");
  EXPECT_EQ(game.cursor(), 5);  // the last box keeps the cursor
  game.Type(U'x');
  EXPECT_EQ(Typed(game), "L'OR_ DX");
  EXPECT_EQ(game.Check(), GameState::kIncomplete);
  EXPECT_EQ(game.Message(), "Manca una lettera.");
  EXPECT_EQ(game.TextOffset(0), 0);
  EXPECT_EQ(game.TextOffset(1), 2);
  EXPECT_EQ(game.TextOffset(4), 6);
}

// One character typed after "O" and a check that found boxes empty: only letters and the
// blank reach the boxes, and only a letter changes them (and so the check's verdict).
struct TypeCase {
  const char* name;
  char32_t c;
  player::TypedChar kind;
  const char* text;
  int cursor;
  GameState state;
};

class GameTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(GameTypeTest, TakesLettersAndTheBlankOnly) {
  const TypeCase& c = GetParam();
  RebusGame game({"###", "##"}, "ORO DI");
  ASSERT_EQ(game.Type(U'o'), player::TypedChar::kLetter);
  ASSERT_EQ(game.Check(), GameState::kIncomplete);
  EXPECT_EQ(game.Type(c.c), c.kind);
  EXPECT_EQ(Typed(game), c.text);
  EXPECT_EQ(game.cursor(), c.cursor);
  EXPECT_EQ(game.state(), c.state);
}

constexpr auto kLetter = player::TypedChar::kLetter;
constexpr auto kBlank = player::TypedChar::kBlank;
constexpr auto kRefused = player::TypedChar::kRefused;

INSTANTIATE_TEST_SUITE_P(
    Characters, GameTypeTest,
    testing::Values(
        TypeCase{"LowerCase", U'r', kLetter, "OR_ __", 2, GameState::kPlaying},
        TypeCase{"UpperCase", U'R', kLetter, "OR_ __", 2, GameState::kPlaying},
        TypeCase{"AccentedLower", U'\u00e8', kLetter, "O\xC3\x88_ __", 2, GameState::kPlaying},
        TypeCase{"AccentedUpper", U'\u00c0', kLetter, "O\xC3\x80_ __", 2, GameState::kPlaying},
        TypeCase{"Blank", U' ', kBlank, "O__ __", 3, GameState::kIncomplete},
        TypeCase{"Digit", U'7', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Apostrophe", U'\'', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"TypographicApostrophe", U'\u2019', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Hyphen", U'-', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Comma", U',', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Tab", U'\t', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Return", U'\r', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Newline", U'\n', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"BackspaceCharacter", U'\b', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Escape", U'\x1B', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Delete", U'\x7F', kRefused, "O__ __", 1, GameState::kIncomplete},
        TypeCase{"Nul", U'\0', kRefused, "O__ __", 1, GameState::kIncomplete}),
    [](const testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

// A finished game still tells letters from the rest, so that front ends let the rest go on,
// but takes none of them.
TEST(GameTest, AFinishedGameTakesNothingButStillSortsCharacters) {
  RebusGame game({"##"}, "DA");
  game.RevealAll();
  EXPECT_EQ(game.Type(U'x'), player::TypedChar::kLetter);
  EXPECT_EQ(game.Type(U' '), player::TypedChar::kBlank);
  EXPECT_EQ(game.Type(U'1'), player::TypedChar::kRefused);
  EXPECT_EQ(Typed(game), "DA");
  EXPECT_EQ(game.state(), GameState::kShown);
}

TEST(GameTest, BackspaceEmptiesThisBoxOrTheOneBefore) {
  RebusGame game({"###"}, "ORO");
  for (const char32_t c : std::u32string(U"OR")) game.Type(c);
  game.Backspace();
  EXPECT_EQ(Typed(game), "O__");
  EXPECT_EQ(game.cursor(), 1);
  game.MoveTo(0);
  game.Backspace();
  EXPECT_EQ(Typed(game), "___");
  game.Backspace();  // nothing before the first box
  EXPECT_EQ(game.cursor(), 0);
  for (const char32_t c : std::u32string(U"ORO")) game.Type(c);
  game.Backspace();  // the last box, full, is emptied in place
  EXPECT_EQ(Typed(game), "OR_");
  EXPECT_EQ(game.cursor(), 2);
}

TEST(GameTest, ArrowsAndWordJumpsStayInTheDiagram) {
  RebusGame game({"##", "###", "#"}, "DA TRE A");
  game.MoveBy(-1);
  EXPECT_EQ(game.cursor(), 0);
  game.MoveTo(99);
  EXPECT_EQ(game.cursor(), 5);
  game.JumpWord(false);  // from a word's first box, back to the word before
  EXPECT_EQ(game.cursor(), 2);
  game.JumpWord(false);
  EXPECT_EQ(game.cursor(), 0);
  game.MoveTo(3);  // from inside a word, back to its first box
  game.JumpWord(false);
  EXPECT_EQ(game.cursor(), 2);
  game.JumpWord(true);
  EXPECT_EQ(game.cursor(), 5);
  game.JumpWord(true);
  EXPECT_EQ(game.cursor(), 5);
  EXPECT_EQ(game.WordOf(4), 1);
}

TEST(GameTest, WrongAnswerIsKeptAndSaidUntilTheNextChange) {
  RebusGame game({"####", "#"}, "CAS\xC3\x88 E");
  for (const char32_t c : std::u32string(U"CASAE")) game.Type(c);
  EXPECT_EQ(game.Check(), GameState::kWrong);
  EXPECT_EQ(game.Message(), "Non \xC3\xA8 giusto: riprova.");
  EXPECT_EQ(Typed(game), "CASA E");
  game.MoveTo(3);
  game.Type(U'e');
  EXPECT_EQ(game.state(), GameState::kPlaying);
  EXPECT_EQ(game.Message(), "");
  EXPECT_EQ(game.Check(), GameState::kSolved);
  EXPECT_TRUE(game.finished());
  game.Backspace();  // a solved rebus takes no more input
  game.Type(U'Z');
  EXPECT_EQ(Typed(game), "CASE E");
}

TEST(GameTest, HelpGivesTheFirstWrongBoxAndTypingSkipsIt) {
  RebusGame game({"#####"}, "TREMA");
  for (const char32_t c : std::u32string(U"TX")) game.Type(c);
  EXPECT_TRUE(game.RevealOne());  // X is wrong: replaced before the empty boxes
  EXPECT_EQ(Typed(game), "TR___");
  EXPECT_TRUE(game.boxes()[1].given);
  EXPECT_FALSE(game.boxes()[0].given);
  EXPECT_EQ(game.cursor(), 2);
  game.MoveTo(1);
  game.Type(U'E');  // the given box is skipped, not overwritten
  EXPECT_EQ(Typed(game), "TRE__");
  game.Backspace();
  game.Backspace();  // nor is it emptied: Backspace passes over it
  EXPECT_EQ(Typed(game), "_R___");
  EXPECT_EQ(game.cursor(), 0);
  for (const char32_t c : std::u32string(U"TEM")) game.Type(c);
  EXPECT_EQ(Typed(game), "TREM_");
  EXPECT_TRUE(game.RevealOne());  // the last letter solves it
  EXPECT_EQ(game.state(), GameState::kSolved);
  EXPECT_FALSE(game.RevealOne());
}

TEST(GameTest, ShowingTheSolutionFillsEveryBox) {
  RebusGame game({"#######", "#", "########"}, "NESSUNO \xC3\x88 PERFETTO");
  for (const char32_t c : std::u32string(U"NESSUNE")) game.Type(c);
  game.RevealAll();
  EXPECT_EQ(Typed(game), "NESSUNO \xC3\x88 PERFETTO");
  EXPECT_EQ(game.state(), GameState::kShown);
  EXPECT_TRUE(game.finished());
  EXPECT_FALSE(game.boxes()[0].given);  // right already
  EXPECT_TRUE(game.boxes()[6].given);
  EXPECT_TRUE(game.boxes()[15].given);
  EXPECT_EQ(game.Check(), GameState::kShown);
}

// The result owns the helps it took: each letter AIUTO gave is counted, in the singular for
// one. Shown in full, the solution says so instead, whatever was given before.
struct HelpedCase {
  const char* name;
  int helps;      // letters asked for before typing the rest
  bool show_all;  // MOSTRA SOLUZIONE at the end instead of Enter
  GameState state;
  int given;
  const char* message;
};

class HelpedSolveTest : public testing::TestWithParam<HelpedCase> {};

TEST_P(HelpedSolveTest, SaysHowManyLettersWereGiven) {
  const HelpedCase& c = GetParam();
  RebusGame game({"########", "#####"}, "QUALCUNO TREMA");
  for (int i = 0; i < c.helps; ++i) ASSERT_TRUE(game.RevealOne());
  if (c.show_all) {
    game.RevealAll();
  } else {
    // The helps gave the first boxes; the rest is typed.
    for (const char32_t letter : std::u32string(U"qualcunotrema").substr(c.helps)) {
      game.Type(letter);
    }
    game.Check();
  }
  EXPECT_EQ(game.state(), c.state);
  EXPECT_EQ(game.GivenLetters(), c.given);
  EXPECT_EQ(game.Message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Helps, HelpedSolveTest,
    testing::Values(
        HelpedCase{"Unaided", 0, false, GameState::kSolved, 0, "RISOLTO"},
        HelpedCase{"OneHelp", 1, false, GameState::kSolved, 1, "RISOLTO con 1 aiuto"},
        HelpedCase{"TwoHelps", 2, false, GameState::kSolved, 2, "RISOLTO con 2 aiuti"},
        HelpedCase{"TwelveHelps", 12, false, GameState::kSolved, 12, "RISOLTO con 12 aiuti"},
        HelpedCase{"ShownAfterHelps", 2, true, GameState::kShown, 2, "Ecco la soluzione."},
        HelpedCase{"ShownUnaided", 0, true, GameState::kShown, 0, "Ecco la soluzione."}),
    [](const testing::TestParamInfo<HelpedCase>& info) { return info.param.name; });

// The last letter given by AIUTO solves the rebus, and the count includes it.
TEST(GameTest, TheHelpThatFinishesCountsToo) {
  RebusGame game({"###"}, "ORO");
  for (const char32_t letter : std::u32string(U"OR")) game.Type(letter);
  EXPECT_TRUE(game.RevealOne());
  EXPECT_EQ(game.state(), GameState::kSolved);
  EXPECT_EQ(game.Message(), "RISOLTO con 1 aiuto");
  // Nothing more to give once solved: the count stays.
  EXPECT_FALSE(game.RevealOne());
  EXPECT_EQ(game.GivenLetters(), 1);
}

// Letters, accented ones included, go to the boxes from a button; the blank, Enter's
// character, digits and apostrophes stay with the button.
TEST(GameTest, OnlyLettersGoToTheBoxesFromAButton) {
  for (const char32_t c : std::u32string(U"aZ\u00e8\u00c0")) {
    EXPECT_TRUE(player::GoesToTheBoxes(c)) << static_cast<int>(c);
  }
  for (const char32_t c : std::u32string(U" \r\n7'-\t")) {
    EXPECT_FALSE(player::GoesToTheBoxes(c)) << static_cast<int>(c);
  }
}

}  // namespace
