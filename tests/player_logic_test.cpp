// The player's game without any toolkit: the diagram, the comparison, the help order and the
// editing of the boxes, as every front end shares them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "generator/conventions.h"
#include "player/diagram.h"
#include "player/diagram_layout.h"
#include "player/letters.h"
#include "player/player_look.h"
#include "player/reading_help.h"
#include "player/rebus_game.h"
#include "player/rebus_screen.h"
#include "player/rebus_text.h"
#include "player/shown_text.h"
#include "player/text_rows.h"
#include "player/window_layout.h"
#include "player/work_file.h"
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using player::Diagram;
using player::GameState;
using player::RebusGame;

// The order of the two texts matters when reading a failure: typed is the player's answer,
// solution the one in the file.
struct AnswerCase {
  const char* name;
  std::string typed;
  std::string solution;
  bool same;
};

class SameAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(SameAnswerTest, Judges) {
  EXPECT_EQ(player::SameAnswer(GetParam().typed, GetParam().solution), GetParam().same);
}

// Only letters count, without case or accents, and they are compared in sequence. "DA-SETTEMBRE, A
// NOVEMBRE!" and "DA SETTEMBRE A 9 NOVEMBRE" both come down to DASETTEMBREANOVEMBRE, so they are
// the same, while "QUALCUNO TREM" is one letter short and is not. An accent is forgiven, but the
// letter under it is not: À does not stand for È. An answer with no letters does not match a
// solution that has some.
INSTANTIATE_TEST_SUITE_P(
    Answers, SameAnswerTest,
    testing::Values(
        AnswerCase{"Exact", "QUALCUNO TREMA", "QUALCUNO TREMA", true},
        AnswerCase{"LowerCase", "qualcuno trema", "QUALCUNO TREMA", true},
        AnswerCase{"MixedCase", "QuAlCuNo TrEmA", "QUALCUNO TREMA", true},
        AnswerCase{"AccentLeftOut", "NESSUNO E PERFETTO", "NESSUNO \xC3\x88 PERFETTO", true},
        AnswerCase{"AccentOtherWay", "OGNUNO PER S\xC3\x88", "OGNUNO PER S\xC3\x89", true},
        AnswerCase{"AccentLowerCase", "per s\xC3\xA9", "PER S\xC3\x89", true},
        AnswerCase{"AccentAdded", "C\xC3\x80SA", "CASA", true},
        AnswerCase{"AccentOnWrongLetter", "NESSUNO \xC3\x80 PERFETTO", "NESSUNO \xC3\x88 PERFETTO",
                   false},
        AnswerCase{"ApostropheLeftOut", "LACQUA", "L'ACQUA", true},
        AnswerCase{"TypographicApostrophe",
                   "L\xE2\x80\x99"
                   "ACQUA",
                   "L'ACQUA", true},
        AnswerCase{"BlanksLeftOut", "QUALCUNOTREMA", "QUALCUNO TREMA", true},
        AnswerCase{"BlanksElsewhere", "QUAL CUNOT REMA", "QUALCUNO TREMA", true},
        AnswerCase{"PunctuationAndDigitsIgnored", "DA-SETTEMBRE, A NOVEMBRE!",
                   "DA SETTEMBRE A 9 NOVEMBRE", true},
        AnswerCase{"OneLetterWrong", "QUALCUNO TREMO", "QUALCUNO TREMA", false},
        AnswerCase{"LettersSwapped", "QUALCUNO TERMA", "QUALCUNO TREMA", false},
        AnswerCase{"SolutionLonger", "QUALCUNO TREM", "QUALCUNO TREMA", false},
        AnswerCase{"SolutionShorter", "QUALCUNO TREMAA", "QUALCUNO TREMA", false},
        AnswerCase{"EmptyAnswer", "", "QUALCUNO TREMA", false},
        AnswerCase{"OnlyBlanksAnswer", "   ", "QUALCUNO TREMA", false}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Over every code point the table knows and a little past it: a letter's upper case and base
// are letters again, and both are settled (a second step changes nothing), so an answer
// shown in capitals is still the same answer.
TEST(LettersTest, CaseAndBaseOfEveryLetterAreLettersAgain) {
  // Counted so that the loop cannot pass by finding no letters at all.
  int letters = 0;
  for (char32_t c = 0; c < 0x300; ++c) {
    if (!player::IsLetter(c)) {
      // What is not a letter must come back unchanged from both functions, so they can be applied
      // to a whole text without testing each character first.
      EXPECT_EQ(player::UpperLetter(c), c) << std::hex << static_cast<unsigned>(c);
      EXPECT_EQ(player::BaseLetter(c), c) << std::hex << static_cast<unsigned>(c);
      continue;
    }
    ++letters;
    const char32_t upper = player::UpperLetter(c);
    EXPECT_TRUE(player::IsLetter(upper)) << std::hex << static_cast<unsigned>(c);
    EXPECT_TRUE(player::IsLetter(player::BaseLetter(c))) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(player::UpperLetter(upper), upper) << std::hex << static_cast<unsigned>(c);
    // The case must not change the base, or a capital and its small letter would compare as
    // different answers.
    EXPECT_EQ(player::BaseLetter(upper), player::BaseLetter(c))
        << std::hex << static_cast<unsigned>(c);
    const std::string text = player::ToUtf8(std::u32string(1, c));
    EXPECT_TRUE(player::SameAnswer(player::ToUtf8(std::u32string(1, upper)), text))
        << std::hex << static_cast<unsigned>(c);
  }
  // 52 are the plain letters in both cases; the table must know more than 300 others besides.
  EXPECT_GT(letters, 52 + 300);
}

// Each string holds three characters: the plain capital, the accented small letter and the
// accented capital. The first is the base expected of the other two, and the third is the upper
// case of the second, so capitals keep their accent while the comparison drops it.
TEST(LettersTest, EveryAccentedVowelOfItalianIsItsPlainVowel) {
  // à è é ì í ò ó ù ú and their capitals.
  for (const char* pair : {"A\xC3\xA0\xC3\x80", "E\xC3\xA8\xC3\x88", "E\xC3\xA9\xC3\x89",
                           "I\xC3\xAC\xC3\x8C", "I\xC3\xAD\xC3\x8D", "O\xC3\xB2\xC3\x92",
                           "O\xC3\xB3\xC3\x93", "U\xC3\xB9\xC3\x99", "U\xC3\xBA\xC3\x9A"}) {
    // Indexing by letter needs code points, since each accented one takes two bytes in UTF-8; the
    // size of 3 confirms how the literal was split.
    const std::u32string letters = player::ToCodePoints(pair);
    ASSERT_EQ(letters.size(), 3u) << pair;
    EXPECT_EQ(player::BaseLetter(letters[1]), letters[0]) << pair;
    EXPECT_EQ(player::BaseLetter(letters[2]), letters[0]) << pair;
    EXPECT_EQ(player::UpperLetter(letters[1]), letters[2]) << pair;
  }
  EXPECT_FALSE(player::IsLetter(U'\u00D7'));  // the multiplication sign of rebus 0002
  EXPECT_FALSE(player::IsLetter(U'7'));
  EXPECT_FALSE(player::IsLetter(U'\u2019'));
  // Goes there and back with characters of two, three and four bytes, so no length is lost on the
  // way.
  EXPECT_EQ(player::ToUtf8(player::ToCodePoints("\xC3\xA8\xE2\x82\xAC\xF0\x9F\xA7\xA9")),
            "\xC3\xA8\xE2\x82\xAC\xF0\x9F\xA7\xA9");
}

struct DiagramLineCase {
  const char* name;
  std::string line;
  // Empty when the line is not a diagram, which leaves it to be treated as ordinary text.
  std::optional<Diagram> diagram;
};

class DiagramLineTest : public testing::TestWithParam<DiagramLineCase> {};

TEST_P(DiagramLineTest, Reads) {
  EXPECT_EQ(player::ParseDiagramLine(GetParam().line), GetParam().diagram);
}

// A diagram is one string for each word, with a # for each box; apostrophes and hyphens stay in
// the word as marks, so (1'5 5) gives "#'#####" and "#####". Blanks and commas only separate the
// numbers. The whole line has to fit the form: a zero, an apostrophe with no number after it or
// text after the bracket makes it no diagram. The huge number is refused as well, rather than
// turned into a string of that length.
INSTANTIATE_TEST_SUITE_P(
    Lines, DiagramLineTest,
    testing::Values(DiagramLineCase{"TwoWords", "(8 5)", Diagram{"########", "#####"}},
                    DiagramLineCase{"OneWord", "(3)", Diagram{"###"}},
                    DiagramLineCase{"Blanks", "  ( 2  9 1 )\t", Diagram{"##", "#########", "#"}},
                    DiagramLineCase{"Commas", "(2, 3)", Diagram{"##", "###"}},
                    DiagramLineCase{"Apostrophe", "(1'5 5)", Diagram{"#'#####", "#####"}},
                    DiagramLineCase{"Hyphen", "(4-3)", Diagram{"####-###"}},
                    DiagramLineCase{"NoBrackets", "8 5", std::nullopt},
                    DiagramLineCase{"Empty", "()", std::nullopt},
                    DiagramLineCase{"Zero", "(0 5)", std::nullopt},
                    DiagramLineCase{"Words", "(DA S DA)", std::nullopt},
                    DiagramLineCase{"DanglingApostrophe", "(5')", std::nullopt},
                    DiagramLineCase{"TextAfter", "(8 5) ecco", std::nullopt},
                    DiagramLineCase{"HugeWord", "(100000000)", std::nullopt}),
    [](const testing::TestParamInfo<DiagramLineCase>& info) { return info.param.name; });

// Letters become boxes, counted as characters, so È is one box although it takes two bytes. The
// typographic apostrophe turns into the plain one. Digits and other punctuation are dropped, and a
// word left with no letters disappears: "100" adds nothing between SCUOLA and VOLTE.
TEST(DiagramTest, DerivedFromTheSolutionsWords) {
  EXPECT_EQ(player::DeriveDiagram("QUALCUNO TREMA"), (Diagram{"########", "#####"}));
  EXPECT_EQ(player::DeriveDiagram("  NESSUNO \xC3\x88\tPERFETTO\n"),
            (Diagram{"#######", "#", "########"}));
  EXPECT_EQ(player::DeriveDiagram("L\xE2\x80\x99"
                                  "ACQUA CHETA"),
            (Diagram{"#'#####", "#####"}));
  EXPECT_EQ(player::DeriveDiagram("DOPO-SCUOLA, 100 VOLTE!"), (Diagram{"####-######", "#####"}));
  EXPECT_EQ(player::DeriveDiagram(""), Diagram{});
  EXPECT_EQ(player::FormatDiagram({"#'#####", "#####"}), "(1'5 5)");
  // Marks are not boxes: 1 + 5 + 5 makes 11, without the apostrophe.
  EXPECT_EQ(player::CountBoxes({"#'#####", "#####"}), 11);
}

struct SplitCase {
  const char* name;
  std::string puzzle;
  std::string rest;
  std::optional<Diagram> diagram;
};

class SplitDiagramTest : public testing::TestWithParam<SplitCase> {};

// The puzzle's remaining text is checked as closely as the diagram, because the window shows it:
// the blank lines above the diagram must go with it.
TEST_P(SplitDiagramTest, TakesTheLastLine) {
  const player::PuzzleDiagram split = player::SplitDiagram(GetParam().puzzle);
  EXPECT_EQ(split.puzzle, GetParam().rest);
  EXPECT_EQ(split.diagram, GetParam().diagram);
}

// Only the last line can be the diagram; "(6 6)" above other text stays in the puzzle. Without a
// diagram the puzzle comes back whole, and a puzzle that is nothing but a diagram leaves an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, SplitDiagramTest,
    testing::Values(SplitCase{"AfterABlankLine", "DA S DA\nNA S NA\n\n(6 6)", "DA S DA\nNA S NA",
                              Diagram{"######", "######"}},
                    SplitCase{"RightBelow", "QUALC 1   3 MA\n(8 5)", "QUALC 1   3 MA",
                              Diagram{"########", "#####"}},
                    SplitCase{"BlankLinesWithSpaces", "A B\n  \n\t\n(2)", "A B", Diagram{"##"}},
                    SplitCase{"NoDiagram", "DA S DA\nNA S NA", "DA S DA\nNA S NA", std::nullopt},
                    SplitCase{"DiagramNotLast", "(6 6)\nDA S DA", "(6 6)\nDA S DA", std::nullopt},
                    SplitCase{"OnlyADiagram", "(6)", "", Diagram{"######"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

struct PlayCase {
  const char* name;
  player::RebusText rebus;
  std::string puzzle;
  std::optional<Diagram> diagram;  // nothing when there is no game
};

class PreparePlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PreparePlayTest, ChoosesPuzzleAndBoxes) {
  const player::Play play = player::PreparePlay(GetParam().rebus);
  EXPECT_EQ(play.puzzle, GetParam().puzzle);
  // An ASSERT, because the lines below dereference both optionals and need them to agree.
  ASSERT_EQ(play.game.has_value(), GetParam().diagram.has_value());
  if (play.game) {
    EXPECT_EQ(play.game->diagram(), *GetParam().diagram);
  }
}

// The stated diagram is used when its boxes are as many as the solution's letters, even if grouped
// differently: (4 9) makes 13, like QUALCUNO TREMA. (8 4) makes 12 and (8 6) makes 14, so there
// the diagram is derived from the solution instead. A solution that is absent, has no letters or
// runs to 401 of them gives no game, and then a diagram line stays in the puzzle as text, since no
// boxes take its place.
INSTANTIATE_TEST_SUITE_P(
    Rebuses, PreparePlayTest,
    testing::Values(
        PlayCase{"DiagramLine",
                 {"QUALC 1   3 MA\n\n(8 5)", "QUALCUNO TREMA", true},
                 "QUALC 1   3 MA",
                 Diagram{"########", "#####"}},
        PlayCase{"DiagramLineGroupsDifferently",
                 {"X\n(4 9)", "QUALCUNO TREMA", true},
                 "X",
                 Diagram{"####", "#########"}},
        PlayCase{"NoDiagramLine", {"DA S DA", "STRADA", true}, "DA S DA", Diagram{"######"}},
        PlayCase{"SolutionLongerThanDiagram",
                 {"X\n(8 4)", "QUALCUNO TREMA", true},
                 "X",
                 Diagram{"########", "#####"}},
        PlayCase{"SolutionShorterThanDiagram",
                 {"X\n(8 6)", "QUALCUNO TREMA", true},
                 "X",
                 Diagram{"########", "#####"}},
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
  // Counts the files so that an empty folder fails instead of passing with nothing tested.
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    const player::WorkFile work = player::LoadWorkFile(entry.path());
    ASSERT_EQ(work.problem, player::WorkFileProblem::kNone) << entry.path();
    const player::PuzzleDiagram split = player::SplitDiagram(work.rebus.puzzle);
    ASSERT_TRUE(split.diagram) << entry.path();
    player::Play play = player::PreparePlay(work.rebus);
    ASSERT_TRUE(play.game) << entry.path();
    // PreparePlay would quietly derive another diagram if the stated one did not match the
    // solution, so equality here proves that the sample's own line was used.
    EXPECT_EQ(play.game->diagram(), *split.diagram) << entry.path();
    EXPECT_EQ(play.puzzle, split.puzzle);
    EXPECT_EQ(play.puzzle.find('('), std::string::npos) << entry.path();
    // Blanks and punctuation are typed too. A blank typed once a word is full must leave the
    // cursor at the start of the next one, and characters that are refused must not move it.
    for (const char32_t c : player::ToCodePoints(work.rebus.solution)) play.game->Type(c);
    EXPECT_EQ(play.game->Check(), GameState::kSolved) << entry.path();
    EXPECT_EQ(play.game->Message(), "RISOLTO");
    ++seen;
  }
  EXPECT_GE(seen, 12);
}

// Text() gives an underscore for an empty box, shows the marks of the diagram and puts one blank
// between words.
std::string Typed(const RebusGame& game) { return game.Text(); }

// Boxes 0 to 3 are the first word, with the apostrophe after box 0, and boxes 4 and 5 the second.
// Of l'o2r only the three letters are taken, so the cursor stops at box 3; the blank then skips
// it. At box 5 there is nowhere further to go, so the x replaces the Ì there.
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
  // Offsets count characters in the text, marks and blanks included. In "L'OR_ DX" box 1 is at 2,
  // past the apostrophe, and box 4 is at 6, past the blank between the words.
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
  // Where the cursor stands afterwards; it was at box 1, after the O.
  int cursor;
  GameState state;
};

class GameTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(GameTypeTest, TakesLettersAndTheBlankOnly) {
  const TypeCase& c = GetParam();
  RebusGame game({"###", "##"}, "ORO DI");
  ASSERT_EQ(game.Type(U'o'), player::TypedChar::kLetter);
  // Puts the game in kIncomplete first, so that the state at the end shows whether the character
  // cleared the verdict.
  ASSERT_EQ(game.Check(), GameState::kIncomplete);
  EXPECT_EQ(game.Type(c.c), c.kind);
  EXPECT_EQ(Typed(game), c.text);
  EXPECT_EQ(game.cursor(), c.cursor);
  EXPECT_EQ(game.state(), c.state);
}

constexpr auto kLetter = player::TypedChar::kLetter;
constexpr auto kBlank = player::TypedChar::kBlank;
constexpr auto kRefused = player::TypedChar::kRefused;

// A letter lands in box 1, moves the cursor to 2 and returns the game to kPlaying. The blank moves
// from box 1 to box 3, the second word's first, and leaves the verdict standing, since no box
// changed. What is refused moves nothing, control characters among them, so Enter, Tab or
// Backspace arriving as characters cannot fill a box.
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
  // The value Type returns says what kind of character it was, not whether a box took it: once the
  // game is finished an x is still kLetter, but the text does not change.
  RebusGame game({"##"}, "DA");
  game.RevealAll();
  EXPECT_EQ(game.Type(U'x'), player::TypedChar::kLetter);
  EXPECT_EQ(game.Type(U' '), player::TypedChar::kBlank);
  EXPECT_EQ(game.Type(U'1'), player::TypedChar::kRefused);
  EXPECT_EQ(Typed(game), "DA");
  EXPECT_EQ(game.state(), GameState::kShown);
}

// After OR the cursor is on box 2, which is empty, so Backspace steps back and empties box 1. On a
// full box it empties that one and stays: this is what happens on box 0 after MoveTo, and on box 2
// at the end, because the last box keeps the cursor after it is filled.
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

// The words start at boxes 0, 2 and 5. Moves past either end stop at the first or last box, so 99
// becomes 5 and -1 from box 0 stays at 0. A jump back goes to the start of the word, or to the
// word before when it is already there; a jump forward from the last word stays.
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

// The È of the solution is matched by a plain E, so replacing the A in box 3 is enough. The boxes
// keep the letter as it was typed: the solved text reads "CASE E", with no accent put in.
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
  // Full and right is still kPlaying until Check is called; typing the last letter does not solve
  // the rebus.
  EXPECT_EQ(game.Check(), GameState::kSolved);
  EXPECT_TRUE(game.finished());
  game.Backspace();  // a solved rebus takes no more input
  game.Type(U'Z');
  EXPECT_EQ(Typed(game), "CASE E");
}

// Help looks for the first box that is not right, wrong or empty, from the start and not from the
// cursor. A given box is then fixed: typing at box 1 writes to box 2, and the second Backspace
// goes from box 2 past box 1 to empty box 0. Typing TEM from there fills boxes 0, 2 and 3.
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
  // False says that nothing was given, here because the rebus is already solved.
  EXPECT_FALSE(game.RevealOne());
}

// NESSUNE is right up to its last letter. Only the boxes that the solution had to fill or correct
// are marked as given: box 6, where O replaces E, and the empty ones up to box 15, the last of 7 +
// 1 + 8.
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
  // Checking a solution that was shown must not turn it into a solved one, although the boxes now
  // match.
  EXPECT_EQ(game.Check(), GameState::kShown);
}

// The result owns the helps it took: each letter AIUTO gave is counted, in the singular for
// one. Shown in full, the solution says so instead, whatever was given before.
struct HelpedCase {
  const char* name;
  int helps;      // letters asked for before typing the rest
  bool show_all;  // MOSTRA SOLUZIONE at the end instead of Enter
  GameState state;
  // Counts only the letters asked for one at a time. RevealAll marks boxes as given too, yet after
  // two helps and then the whole solution the count is still 2, so it cannot be taken from the
  // boxes' marks.
  int given;
  const char* message;
};

class HelpedSolveTest : public testing::TestWithParam<HelpedCase> {};

TEST_P(HelpedSolveTest, SaysHowManyLettersWereGiven) {
  const HelpedCase& c = GetParam();
  RebusGame game({"########", "#####"}, "QUALCUNO TREMA");
  // With the boxes empty each help gives the next letter in order, so after n helps the first n
  // boxes are filled.
  for (int i = 0; i < c.helps; ++i) ASSERT_TRUE(game.RevealOne());
  if (c.show_all) {
    game.RevealAll();
  } else {
    // The helps gave the first boxes; the rest is typed.
    for (const char32_t letter : std::u32string(U"qualcunotrema").substr(c.helps)) {
      // Typing starts where the helps ended: with 12 of the 13 letters given, only the last a is
      // left to type.
      game.Type(letter);
    }
    game.Check();
  }
  EXPECT_EQ(game.state(), c.state);
  EXPECT_EQ(game.GivenLetters(), c.given);
  EXPECT_EQ(game.Message(), c.message);
}

// The singular is for one help only, and none leaves the count out of the message. A shown
// solution has its own sentence whether or not helps came first.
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
  // Check is not called here: the help that fills the last box must judge the answer by itself.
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

// The diagram has 24 boxes. The three areas go from one where the boxes keep the size asked for to
// one where they must shrink, and the same rules hold in each: no box outside the area, rows
// running downwards, and a word that fits kept on one row.
TEST(LayoutTest, BoxesStayInsideTheAreaAndWordsStayWhole) {
  const Diagram diagram{"##", "#######", "####", "####", "##", "#####"};
  for (const auto& [width, height] : {std::pair{1800, 300}, {600, 300}, {300, 400}}) {
    const player::DiagramLayout layout = player::LayOutDiagram(diagram, width, height, 72);
    ASSERT_EQ(layout.cells.size(), 24u);
    // Starts below any row, so the first cell passes; after that a cell may stay on its row or go
    // down, never up.
    int previous_y = -1;
    for (const auto& cell : layout.cells) {
      EXPECT_GE(cell.x, 0);
      EXPECT_LE(cell.x + layout.box_size, width) << width;
      EXPECT_LE(cell.y + layout.box_size, height) << width;
      EXPECT_GE(cell.y, previous_y);
      previous_y = cell.y;
    }
    // The seven letters of the second word share one row.
    EXPECT_EQ(layout.cells[2].y, layout.cells[8].y) << width;
  }
  // 72 is the size asked for, and the wide area grants it; in 300 by 400 the boxes must come out
  // under 40.
  EXPECT_EQ(player::LayOutDiagram(diagram, 1800, 300, 72).box_size, 72);
  EXPECT_LT(player::LayOutDiagram(diagram, 300, 400, 72).box_size, 40);
}

// Sixty boxes in a width of 200 cannot stay on one readable row, so here the rule that keeps words
// whole gives way. The last box must lie lower than the first, and no box may pass the right edge.
TEST(LayoutTest, AWordWiderThanTheAreaBreaksAcrossRows) {
  const player::DiagramLayout layout = player::LayOutDiagram({std::string(60, '#')}, 200, 2000, 72);
  for (const auto& cell : layout.cells) EXPECT_LE(cell.x + layout.box_size, 200);
  EXPECT_GT(layout.cells.back().y, layout.cells.front().y);
}

struct BinaryCase {
  const char* name;
  std::string bytes;
  bool binary;
};

class LooksBinaryTest : public testing::TestWithParam<BinaryCase> {};

TEST_P(LooksBinaryTest, Judges) {
  EXPECT_EQ(player::LooksBinary(GetParam().bytes), GetParam().binary);
}

// One NUL is enough to make the bytes binary. Without a NUL, control characters must be more than
// half: five of seven bytes are too many, while two of four, exactly half, still pass as text.
// High bytes such as E8 and 80 are not held against it, since Windows-1252 text has them. The
// cases with a NUL pass a length so that the string does not stop there.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LooksBinaryTest,
    testing::Values(BinaryCase{"Rebus", "DA S DA\r\n\t(6)\f\v\n---\nSTRADA\n", false},
                    BinaryCase{"Cp1252", "caff\xE8 \x80", false}, BinaryCase{"Empty", "", false},
                    BinaryCase{"PngHeader", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), true},
                    BinaryCase{"OneNul", std::string("DA S DA\0", 8), true},
                    BinaryCase{"MostlyControls",
                               "\x01\x02\x03\x1B"
                               "AB\x7F",
                               true},
                    BinaryCase{"HalfControls",
                               "\x01\x02"
                               "AB",
                               false},
                    BinaryCase{"FewControls", "DA \x1B S DA", false}),
    [](const testing::TestParamInfo<BinaryCase>& info) { return info.param.name; });

// UTF-16 as Windows editors save it: the byte order mark, then each unit in that order.
std::string Utf16(std::u16string_view text, bool big_endian) {
  // The mark is U+FEFF written in the chosen order, so FE comes first in big endian and FF in
  // little endian.
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // The unit is split by shifting, so the bytes come out the same whatever the byte order of the
    // machine that runs the test.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

std::string Le(std::u16string_view text) { return Utf16(text, false); }
std::string Be(std::u16string_view text) { return Utf16(text, true); }

struct TextCase {
  const char* name;
  std::string bytes;
  std::optional<std::string> text;  // none for bytes that are no text
};

class DecodeTextTest : public testing::TestWithParam<TextCase> {};

// Three functions have to agree on the same bytes: DecodeText gives no text exactly when
// LooksBinary says so, and where there is a text DecodeToUtf8 gives the same one.
TEST_P(DecodeTextTest, GivesTheTextOrSaysItIsNone) {
  EXPECT_EQ(player::DecodeText(GetParam().bytes), GetParam().text);
  EXPECT_EQ(player::LooksBinary(GetParam().bytes), !GetParam().text.has_value());
  if (GetParam().text) {
    EXPECT_EQ(player::DecodeToUtf8(GetParam().bytes), *GetParam().text);
  }
}

// With a mark the bytes are read as UTF-16 and the mark is dropped. Each broken piece becomes one
// U+FFFD: a surrogate without its partner, or an odd byte at the end, so a pair in the wrong order
// gives two. Control characters and NULs must be judged on the decoded characters, because Latin
// text in UTF-16 is full of zero bytes: "DA" is text, while a real NUL character among the letters
// is not. Without the mark those zero bytes do make the file binary.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeTextTest,
    testing::Values(
        TextCase{"Utf16LittleEndian", Le(u"NESS 1   \u00c8   \u00d7 FETTO"),
                 "NESS 1   \xC3\x88   \xC3\x97 FETTO"},
        TextCase{"Utf16BigEndian", Be(u"NESS 1   \u00c8   \u00d7 FETTO"),
                 "NESS 1   \xC3\x88   \xC3\x97 FETTO"},
        TextCase{"Utf16LittleEndianSurrogatePair", Le(u"\U0001F9E9 \u20ac"),
                 "\xF0\x9F\xA7\xA9 \xE2\x82\xAC"},
        TextCase{"Utf16BigEndianSurrogatePair", Be(u"A\U0010FFFF"), "A\xF4\x8F\xBF\xBF"},
        TextCase{"Utf16CrLfLineEnds", Le(u"DA S DA\r\n---\r\nSTRADA\r\n"),
                 "DA S DA\r\n---\r\nSTRADA\r\n"},
        TextCase{"Utf16OddTrailingByte", Le(u"DA") + "S", "DA\xEF\xBF\xBD"},
        TextCase{"Utf16LoneHighSurrogate",
                 Le(u"A\xD83D"
                    u"B"),
                 "A\xEF\xBF\xBD"
                 "B"},
        TextCase{"Utf16LoneLowSurrogate",
                 Be(u"\xDE00"
                    u"A"),
                 "\xEF\xBF\xBD"
                 "A"},
        TextCase{"Utf16HighSurrogateLast", Le(u"A\xD83D"), "A\xEF\xBF\xBD"},
        TextCase{"Utf16PairInTheWrongOrder", Le(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        TextCase{"Utf16MarkOnly", Le(u""), ""},
        TextCase{"Utf16MarkAndAnOddByte", std::string("\xFE\xFF\0", 3), "\xEF\xBF\xBD"},
        TextCase{"Utf16InnerMarkKept", Le(u"A\uFEFF"), "A\xEF\xBB\xBF"},
        TextCase{"Utf16NulCharacter", Le(std::u16string(u"DA\0S", 4)), std::nullopt},
        TextCase{"Utf16MostlyControls",
                 Be(u"\x01\x02\x1B"
                    u"A"),
                 std::nullopt},
        TextCase{"Utf16WithoutMark", std::string("D\0A\0", 4), std::nullopt},
        TextCase{"Utf8", "perch\xC3\xA9", "perch\xC3\xA9"},
        TextCase{"Utf8WithMark", "\xEF\xBB\xBF\xC3\xA8", "\xC3\xA8"},
        TextCase{"Cp1252", "caff\xE8", "caff\xC3\xA8"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// The parameter is the byte order, true for big endian, passed straight on to Utf16.
class Utf16WorkFileTest : public testing::TestWithParam<bool> {};

// A rebus saved as "Unicode" by an old Windows editor, read from a real file.
TEST_P(Utf16WorkFileTest, IsReadAsText) {
  testing_support::TempDir folder;
  const std::filesystem::path path = testing_support::FsPath(folder.path() + player::kWorkFileName);
  // The stream is a temporary, so the file is complete and closed before LoadWorkFile opens it;
  // binary mode keeps a 0A byte from being widened on Windows, which would shift the units after
  // it.
  std::ofstream(path, std::ios::binary)
      << Utf16(u"QUALC 1   3 MA\r\n\r\n(8 5)\r\n---\r\nQUALCUN\u00d2 TREMA\r\n", GetParam());
  const player::WorkFile work = player::LoadWorkFile(path);
  EXPECT_EQ(work.problem, player::WorkFileProblem::kNone);
  // The CR LF line ends are UTF-16 units too, and still come out as plain newlines with the
  // diagram line in place.
  EXPECT_EQ(work.rebus.puzzle, "QUALC 1   3 MA\n\n(8 5)");
  EXPECT_EQ(work.rebus.solution, "QUALCUN\xC3\x92 TREMA");
  EXPECT_TRUE(work.rebus.has_solution);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16WorkFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BigEndian" : "LittleEndian";
                         });

// Every shipped rebus reads one way as its solution, so the player can show how.
TEST(ReadingTest, EverySampleReadsAsItsSolution) {
  // As in the samples test above, the count keeps an empty folder from passing.
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VOZZALINI_SAMPLES)) {
    const player::RebusScreen screen = player::ScreenFor(player::LoadWorkFile(entry.path()));
    EXPECT_FALSE(screen.reading.empty()) << entry.path();
    // The diagram line is not part of the reading, so no bracket may be left in it.
    EXPECT_EQ(screen.reading.find('('), std::string::npos) << entry.path();
    ++seen;
  }
  EXPECT_GE(seen, 15);
}

struct ReadingCase {
  const char* name;
  player::WorkFile work_file;
  std::string reading;
};

// Builds what loading would give without touching the disk; the problem keeps its default.
player::WorkFile RebusFile(const std::string& text) {
  player::WorkFile work_file;
  work_file.rebus = player::ParseRebus(text);
  return work_file;
}

// The rebus inside is a good one that has a reading, so an empty reading can only come from the
// problem set on it.
player::WorkFile ProblemFile(player::WorkFileProblem problem) {
  player::WorkFile work_file = RebusFile("DA S DA\n---\nSTRADA\n");
  work_file.problem = problem;
  return work_file;
}

// A rebus as long as a work file may be.
std::string LargestRebus() {
  std::string puzzle;
  while (puzzle.size() + 10 < player::kMaxWorkFileBytes) puzzle += "S TRA DA ";
  return puzzle + "\n---\nSTRADA\n";
}

class ScreenReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ScreenReadingTest, IsTheOneWayTheConventionsGive) {
  EXPECT_EQ(player::ScreenFor(GetParam().work_file).reading, GetParam().reading);
}

// A reading is given only when the puzzle, read by the conventions, spells the solution. Its
// pieces are set apart by blanks, and the readings of two lines by a middle dot: DA S DA gives S
// TRA DA. A digit is read as its word, so 1 is UNO and 3 is TRE. With no solution, one without
// letters or one the puzzle does not spell, the reading is empty.
INSTANTIATE_TEST_SUITE_P(
    Rebuses, ScreenReadingTest,
    testing::Values(
        ReadingCase{"DiagramLineLeftOut",
                    RebusFile("DA S DA\nNA S NA\n\n(6 6)\n---\nSTRADA STRANA\n"),
                    "S TRA DA \u00b7 S TRA NA"},
        ReadingCase{"LettersAsDrawn", RebusFile("QUALC 1   3 MA\n---\nQUALCUNO TREMA\n"),
                    "QUALC UNO TRE MA"},
        ReadingCase{"PuzzleNotReadAsTheSolution", RebusFile("CA NE\n---\nSTRADA\n"), ""},
        ReadingCase{"NoSolution", RebusFile("DA S DA\n"), ""},
        ReadingCase{"SolutionWithoutLetters", RebusFile("DA S DA\n---\n42\n"), ""},
        ReadingCase{"Problem", ProblemFile(player::WorkFileProblem::kMissing), ""},
        // Too long for a rebus: not read at all, rather than read for minutes or out of stack.
        ReadingCase{"LargestWorkFile", RebusFile(LargestRebus()), ""}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

// The help says every rule of the conventions' table, with its example drawn line by line.
TEST(ReadingHelpTest, HoldsEveryRuleWithItsExample) {
  const std::string help = player::ReadingHelpText();
  // rfind with position 0 can only match at the start, so this says that the text begins with the
  // introduction.
  EXPECT_EQ(help.rfind(rebus::HelpIntroduction(), 0), 0u);
  // Where the last row's reading was found. Each search starts from here, so the rows must come in
  // the table's order and an earlier passage cannot stand in for a later one.
  std::size_t after = 0;
  for (const rebus::HelpRow& row : rebus::HelpRows()) {
    // In the table's order, each rule before its example and the example before its reading.
    const std::size_t name = help.find("\n" + row.name + "\n", after);
    ASSERT_NE(name, std::string::npos) << row.name;
    const std::size_t rule = help.find(row.rule, name);
    // name is the position of the newline before the rule's name; adding the name's length and 2
    // for the newlines around it gives the start of the next line, where the rule has to begin.
    EXPECT_EQ(rule, name + row.name.size() + 2) << row.name;
    std::size_t at = rule;
    std::istringstream drawing(row.example);
    for (std::string line; std::getline(drawing, line);) {
      // Each line of the drawing is indented by eight blanks. The search resumes where the last
      // match starts, not where it ends, because neighbouring lines share a newline that closes
      // one and opens the next.
      at = help.find("\n        " + line + "\n", at);
      ASSERT_NE(at, std::string::npos) << row.name << ": " << line;
    }
    at = help.find(player::look::kExampleReadingLead + row.example_reading + "\n", at);
    ASSERT_NE(at, std::string::npos) << row.name;
    after = at;
  }
  // The title is not to be part of the text itself.
  EXPECT_EQ(help.find(rebus::kHelpTitle), std::string::npos);
}

// The limit counts characters, not bytes: three È cut to two leave four bytes, and no letter is
// split. The ellipsis comes on top of the limit and takes three bytes, which is the 3 added in the
// last check. A text exactly at the limit gets none.
TEST(ShownTextTest, LongTextsAreCutAtACharacter) {
  EXPECT_EQ(player::ShortenForShow("ABC", 3), "ABC");
  EXPECT_EQ(player::ShortenForShow("ABCD", 3), "ABC\xE2\x80\xA6");
  EXPECT_EQ(player::ShortenForShow("\xC3\x88\xC3\x88\xC3\x88", 2), "\xC3\x88\xC3\x88\xE2\x80\xA6");
  EXPECT_EQ(player::ShortenForShow(std::string(1 << 20, 'A')).size(),
            player::kMaxShownCharacters + 3);
}

// Every character one pixel wide, so that widths are counts.
std::vector<std::string> CutRows(std::string_view text, double width, std::size_t rows) {
  player::RowRoom room;
  room.width = width;
  room.max_rows = rows;
  // Marked as a rebus's broken lines are.
  room.mark_width = 1;
  // The measuring function ignores the range it is asked about and returns one that maps a count
  // of units to the same number as a width, so expected rows can be worked out by counting
  // letters.
  const player::SetRows set = player::SetCutText(text, room, 1.0, [](std::size_t, std::size_t) {
    return [](std::size_t units) { return static_cast<double>(units); };
  });
  std::vector<std::string> shown;
  for (const player::TextRow& row : set.rows) {
    EXPECT_LE(row.width, width);
    // begin and end are positions in the original text, end excluded, so blanks or newlines
    // dropped between two rows belong to neither.
    shown.push_back(std::string(text.substr(row.begin, row.end - row.begin)) +
                    (row.marked ? "~" : ""));
  }
  return shown;
}

struct CutCase {
  const char* name;
  std::string text;
  double width;
  std::size_t rows;
  std::vector<std::string> shown;  // "~" for the mark
};

class CutTextTest : public testing::TestWithParam<CutCase> {};

// Whatever the text's shape, what the room holds of it ends in the mark; a text that fits is
// left whole.
TEST_P(CutTextTest, LastRowEndsInTheMark) {
  EXPECT_EQ(CutRows(GetParam().text, GetParam().width, GetParam().rows), GetParam().shown);
}

// The mark takes one unit of width, so a marked row has one less for letters: FGHIJ in 5 becomes
// FGHI~, and a long word in 4 goes three letters at a time. A row that ends where its line ends
// has no mark unless text was left out after it: DA stays bare, S is marked because two lines are
// missing. "ABC D" must give up its D, and the blank before it goes too. Room for no rows still
// shows one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CutTextTest,
    testing::Values(CutCase{"Fits", "DA\nS\nDA", 5, 3, {"DA", "S", "DA"}},
                    CutCase{"ManyShortLines", "DA\nS\nDA\nTRA", 5, 2, {"DA", "S~"}},
                    CutCase{"LastRowFullWidth", "ABCDE\nFGHIJ\nKL", 5, 2, {"ABCDE", "FGHI~"}},
                    CutCase{"OneHugeLine", "CA NE CA NE CA NE", 6, 2, {"CA NE~", "CA NE~"}},
                    CutCase{"OneHugeWord", "MMMMMMMMMMMMMMMM", 4, 3, {"MMM~", "MMM~", "MMM~"}},
                    CutCase{"NoRowHeld", "DA\nS", 5, 0, {"DA~"}},
                    CutCase{"BlankBeforeTheCut", "ABC D\nX", 5, 1, {"ABC~"}}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

struct ColumnCase {
  const char* name;
  // The first number of a part is its share of the free height, the second a fixed height; each
  // part here uses one and leaves the other at 0.
  std::vector<player::ColumnPart> parts;
  int top;
  int bottom;
  int spacing;
  std::vector<player::ColumnSpan> spans;
};

class ColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnTest, PartsShareTheHeightTheFixedOnesLeave) {
  const ColumnCase& column = GetParam();
  const std::vector<player::ColumnSpan> spans =
      player::LayOutColumn(column.parts, column.top, column.bottom, column.spacing);
  // An ASSERT, since the loop below indexes both lists by the same number.
  ASSERT_EQ(spans.size(), column.spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].top, column.spans[i].top) << i;
    EXPECT_EQ(spans[i].height, column.spans[i].height) << i;
  }
}

// Gaps and fixed heights are taken off first, and the rest is shared. For whole pixels the ends
// are rounded, not the heights: shares of 3, 2 and 1 in 10 end at 5, 8.33 and 10, so at 5, 8 and
// 10. In TooShort a gap of 10 and a fixed 30 already exceed 20: the sharing part gets 0 rather
// than a negative height, and the fixed one keeps its 30 past the bottom.
INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnTest,
    testing::Values(
        ColumnCase{"PuzzleAlone", {{3, 0}}, 10, 110, 20, {{10, 100}}},
        // 100 less two gaps and 20 fixed leaves 60: 36 and 24.
        ColumnCase{"PuzzleBoxesResult",
                   {{3, 0}, {2, 0}, {0, 20}},
                   0,
                   100,
                   10,
                   {{0, 36}, {46, 24}, {80, 20}}},
        // Shares of 10 in 3, 2 and 1 end on whole pixels that add up to 10.
        ColumnCase{"WholePixels", {{3, 0}, {2, 0}, {1, 0}}, 0, 10, 0, {{0, 5}, {5, 3}, {8, 2}}},
        ColumnCase{"TooShort", {{3, 0}, {0, 30}}, 0, 20, 10, {{0, 0}, {10, 30}}},
        ColumnCase{"Nothing", {}, 0, 100, 10, {}}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

struct HelpRowCase {
  const char* name;
  std::vector<int> widths;
  int room;
  std::size_t first_row_pairs;
  // One left edge for each piece, buttons and keys alike, even when the pairs do not fit on one
  // row.
  std::vector<int> lefts;  // of the whole row, centred in room from 0
};

class HelpRowTest : public testing::TestWithParam<HelpRowCase> {};

// Pieces are button, key, button, key...: 4 between a button and its key, 10 between pairs.
TEST_P(HelpRowTest, PairsWrapOnlyWhenTheRowIsTooWide) {
  const HelpRowCase& row = GetParam();
  const player::HelpGaps gaps{4, 10};
  EXPECT_EQ(player::PairsOnFirstRow(row.widths, gaps, row.room), row.first_row_pairs);
  EXPECT_EQ(player::HelpRowLefts(row.widths, gaps, 0, row.room), row.lefts);
}

// A row exactly as wide as the room still fits. A third pair would bring 90 to 140, too much for
// 100, so two pairs stay on the first row. The lefts still describe all pieces in one row,
// starting at 0 because a row wider than the room is not centred to a negative position. A single
// pair counts as 1 even when it is wider than the room, so the first row is not left empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, HelpRowTest,
    testing::Values(
        // 30 + 4 + 6 + 10 + 30 + 4 + 6 = 90 in 100: 5 either side.
        HelpRowCase{"OneRow", {30, 6, 30, 6}, 100, 2, {5, 39, 55, 89}},
        HelpRowCase{"JustFits", {30, 6, 30, 6}, 90, 2, {0, 34, 50, 84}},
        HelpRowCase{"LastPairWraps", {30, 6, 30, 6, 30, 6}, 100, 2, {0, 34, 50, 84, 100, 134}},
        HelpRowCase{"OnePairNeverWraps", {30, 6}, 20, 1, {0, 34}}),
    [](const testing::TestParamInfo<HelpRowCase>& info) { return info.param.name; });

}  // namespace
