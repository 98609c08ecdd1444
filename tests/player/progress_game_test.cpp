// The game brought back from the progress record: what the boxes held, the helps, and a
// rebus solved before.
#include <gtest/gtest.h>

#include <string>

#include "player/rebus_game.h"

namespace {

using namespace std::string_literals;
using player::BoxesSnapshot;
using player::GameState;
using player::RebusGame;

// "LA CASA": boxes 0-1, then 2-5.
RebusGame Game() { return RebusGame({"##", "####"}, "LA CASA"); }

TEST(ProgressGame, TheSnapshotHoldsTypedAndGivenLetters) {
  RebusGame game = Game();
  game.Type(U'l');
  game.Type(U'a');
  ASSERT_TRUE(game.RevealOne());  // gives the C
  game.Type(U'x');
  EXPECT_EQ(game.Snapshot(), (BoxesSnapshot{U"LACX\0\0"s, {2}}));
  EXPECT_EQ(Game().Snapshot(), (BoxesSnapshot{U"\0\0\0\0\0\0"s, {}}));
}

TEST(ProgressGame, AnUnfinishedRebusResumesAndTheMissingLettersSolveIt) {
  RebusGame game = Game();
  ASSERT_TRUE(game.Restore({U"L\0C\0\0\0"s, {2}}));
  EXPECT_EQ(game.Text(), "L_ C___");
  EXPECT_EQ(game.cursor(), 1);
  EXPECT_EQ(game.GivenLetters(), 1);
  EXPECT_EQ(game.state(), GameState::kPlaying);
  for (const char32_t c : U"AASA"s) game.Type(c);
  EXPECT_EQ(game.Check(), GameState::kSolved);
  EXPECT_EQ(game.Message(), "RISOLTO con 1 aiuto");
}

// A letter that fills a gap goes on to the next gap; one typed over a letter goes on box by
// box, as when a word is typed again.
TEST(ProgressGame, TypingFillsTheGapsOfAResumedAnswer) {
  struct Case {
    std::u32string kept;
    int move_to;  // -1: where the restore leaves the cursor
    std::u32string typed;
    std::string boxes;
  };
  const Case cases[] = {
      {U"L\0\0A\0A"s, -1, U"ACS"s, "LA CASA"},
      {U"\0A\0\0S\0"s, -1, U"LCAA"s, "LA CASA"},
      {U"LA\0\0\0A"s, 0, U"XY"s, "XY ___A"},
      {U"LA\0A\0A"s, 2, U"CS"s, "LA CASA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes);
    RebusGame game = Game();
    ASSERT_TRUE(game.Restore({c.kept, {}}));
    if (c.move_to >= 0) game.MoveTo(c.move_to);
    for (const char32_t letter : c.typed) game.Type(letter);
    EXPECT_EQ(game.Text(), c.boxes);
  }
}

TEST(ProgressGame, GivenBoxesTakeTheSolutionsLetterAndTypedOnesTheirOwn) {
  RebusGame game = Game();
  // A help's box kept with another letter still shows the solution's.
  ASSERT_TRUE(game.Restore({U"lAZ\0\0\0"s, {2}}));
  EXPECT_EQ(game.Text(), "LA C___");
  EXPECT_EQ(game.cursor(), 3);
  EXPECT_TRUE(game.boxes()[2].given);
  EXPECT_FALSE(game.boxes()[0].given);
}

TEST(ProgressGame, ASnapshotThatDoesNotFitChangesNothing) {
  const BoxesSnapshot cases[] = {
      {U"LA"s, {}},     {U"LACASAX"s, {}}, {U"LA CAS"s, {}},
      {U"LA1ASA"s, {}}, {U"LACASA"s, {6}}, {U"LACASA"s, {-1}},
  };
  for (const BoxesSnapshot& kept : cases) {
    RebusGame game = Game();
    game.Type(U'L');
    EXPECT_FALSE(game.Restore(kept));
    EXPECT_EQ(game.Text(), "L_ ____");
    EXPECT_EQ(game.cursor(), 1);
  }
}

TEST(ProgressGame, AFullRestoreIsCheckedLikeTyping) {
  RebusGame game = Game();
  ASSERT_TRUE(game.Restore({U"LACASO"s, {}}));
  EXPECT_EQ(game.Check(), GameState::kWrong);
}

TEST(ProgressGame, ARebusSolvedBeforeIsSolvedWithItsAids) {
  RebusGame game = Game();
  game.RestoreSolved({0, 4, 9}, 2);
  EXPECT_EQ(game.state(), GameState::kSolved);
  EXPECT_TRUE(game.finished());
  EXPECT_EQ(game.Text(), "LA CASA");
  EXPECT_TRUE(game.boxes()[4].given);
  EXPECT_FALSE(game.boxes()[1].given);
  EXPECT_EQ(game.GivenLetters(), 2);
  EXPECT_EQ(game.Message(), "RISOLTO con 2 aiuti");
  game.Type(U'X');
  EXPECT_EQ(game.Text(), "LA CASA");
}

}  // namespace
