/*
 * Pins down the rules for the values of a progress record: how a rebus's text becomes its key, how
 * two accounts of one rebus or two whole records merge, and how a rebus is judged and counted.
 * Everything runs in memory on hand-built values. Boxes and Moments each fill one group of fields
 * and leave the others at their defaults, so a table row shows just the fields its rule is about.
 */
#include "player/progress_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using player::Outcome;
using player::RebusProgress;

TEST(NormalisedRebusText, LineEndingsAndBlanksAroundGoTheRestStays) {
  // Blanks go from both ends of a line and empty lines from both ends of the text, while the empty
  // line between A and B and the two spaces inside "B  C" stay. A lone \r ends a line just as \r\n
  // does.
  const std::pair<std::string, std::string> cases[] = {
      {"A\nB", "A\nB"},
      {"A\r\nB\r\n", "A\nB"},
      {"A\rB\r", "A\nB"},
      {"\n\n  \nA  \t\n\nB \n\n \n", "A\n\nB"},
      {"  A\n   B  C", "A\nB  C"},
      {"", ""},
      {" \r\n\t\n", ""},
  };
  for (const auto& [text, normalised] : cases) {
    EXPECT_EQ(player::NormalisedRebusText(text), normalised) << text;
  }
}

TEST(KeyOfRebus, TheSameRebusWrittenAnotherWayHasTheSameKey) {
  const player::RebusKey key = player::KeyOfRebus("LA\nCASA", "LA CASA");
  EXPECT_EQ(player::KeyOfRebus("\r\nLA  \r\nCASA\r\n", " LA CASA \n"), key);
  // Another rebus: an edit anywhere, or the same letters split otherwise between puzzle
  // and solution.
  EXPECT_NE(player::KeyOfRebus("LA\nCASA", "LA COSA"), key);
  // Run together, both pairs read "LA\nCASALA CASA", so a key made from the bare joined text would
  // be the same for the two; the place of the split has to count.
  EXPECT_NE(player::KeyOfRebus("LA\nCAS", "ALA CASA"), key);
  // A line break inside the puzzle is not the same as a space, though both are blanks.
  EXPECT_NE(player::KeyOfRebus("LA CASA", "LA CASA"), key);
  EXPECT_NE(player::KeyOfRebus("LA\nCASA", ""), key);
}

RebusProgress Boxes(std::u32string letters, std::vector<int> given, std::int64_t updated) {
  RebusProgress rebus;
  rebus.boxes = {std::move(letters), std::move(given)};
  rebus.updated = updated;
  return rebus;
}

// A moment of 0 means it has not happened or is not known. Mind the order of the arguments: the
// aids stand between two moments.
RebusProgress Moments(std::int64_t opened, std::int64_t solved, int aids, std::int64_t shown) {
  RebusProgress rebus;
  rebus.opened = opened;
  rebus.solved = solved;
  rebus.aids = aids;
  rebus.shown = shown;
  return rebus;
}

TEST(MergeRebus, MomentsTakeTheEarliestAndTheAidsOfTheEarliestSolve) {
  struct Case {
    const char* what;
    RebusProgress mine, theirs, merged;
  };
  // The earliest moment wins, but 0 is not a moment: 0 against 40 gives 40. Aids are not compared
  // on their own, they follow the solve that is kept: 80 with 3 aids beats 90 with none. Only when
  // the solves are equal do the fewer aids win.
  const Case cases[] = {
      {"first opening: earliest", Moments(50, 0, 0, 0), Moments(40, 0, 0, 0), Moments(40, 0, 0, 0)},
      {"first opening: one unknown", Moments(0, 0, 0, 0), Moments(40, 0, 0, 0),
       Moments(40, 0, 0, 0)},
      {"solved wins over unfinished", Moments(10, 0, 0, 0), Moments(10, 90, 2, 0),
       Moments(10, 90, 2, 0)},
      {"earliest solve with its aids", Moments(10, 80, 3, 0), Moments(10, 90, 0, 0),
       Moments(10, 80, 3, 0)},
      {"earliest solve with its aids, other side", Moments(10, 95, 0, 0), Moments(10, 90, 1, 0),
       Moments(10, 90, 1, 0)},
      {"same solve: the fewer aids", Moments(10, 90, 3, 0), Moments(10, 90, 1, 0),
       Moments(10, 90, 1, 0)},
      {"shown sticks", Moments(10, 0, 0, 0), Moments(10, 0, 0, 70), Moments(10, 0, 0, 70)},
      {"earliest showing", Moments(10, 0, 0, 75), Moments(10, 0, 0, 70), Moments(10, 0, 0, 70)},
      {"shown here, solved there later", Moments(10, 0, 0, 70), Moments(10, 90, 0, 0),
       Moments(10, 90, 0, 70)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(player::Merge(c.mine, c.theirs), c.merged) << c.what;
    // No row here depends on which side comes first, so both orders must agree.
    EXPECT_EQ(player::Merge(c.theirs, c.mine), c.merged) << c.what << " (swapped)";
  }
}

TEST(MergeRebus, BoxesOfTheLaterUpdateWithTheHelpsOfBoth) {
  struct Case {
    const char* what;
    RebusProgress mine, theirs, merged;
  };
  // In "helps of both" the later boxes win, yet box 1, given on the older side, brings its A
  // along: C__A and _A__ make CA_A with 1 and 3 given. In the last row box 1 would exist on both
  // sides, but two boxes against three are not the same answer, so nothing is taken over.
  const Case cases[] = {
      {"later wins", Boxes(U"CA\0\0"s, {}, 20), Boxes(U"C\0\0\0"s, {}, 10),
       Boxes(U"CA\0\0"s, {}, 20)},
      {"later wins, other side", Boxes(U"X\0\0\0"s, {}, 5), Boxes(U"CAS\0"s, {}, 10),
       Boxes(U"CAS\0"s, {}, 10)},
      {"mine on a tie", Boxes(U"X\0\0\0"s, {}, 10), Boxes(U"CAS\0"s, {}, 10),
       Boxes(U"X\0\0\0"s, {}, 10)},
      {"helps of both", Boxes(U"C\0\0A"s, {3}, 20), Boxes(U"\0A\0\0"s, {1}, 10),
       Boxes(U"CA\0A"s, {1, 3}, 20)},
      {"other boxes: no helps taken", Boxes(U"CA"s, {}, 20), Boxes(U"\0A\0"s, {1}, 10),
       Boxes(U"CA"s, {}, 20)},
  };
  for (const Case& c : cases) {
    // Not tried swapped: on a tie the first argument's boxes stay, so the order matters.
    EXPECT_EQ(player::Merge(c.mine, c.theirs), c.merged) << c.what;
  }
}

// The number goes with the later account, which may not have found one.
TEST(MergeRebus, TheNumberOfTheLaterUpdateOrElseTheOther) {
  const auto numbered = [](int number, std::int64_t updated) {
    RebusProgress rebus;
    rebus.updated = updated;
    rebus.number = number;
    return rebus;
  };
  EXPECT_EQ(player::Merge(numbered(5, 20), numbered(7, 10)).number, 5);
  EXPECT_EQ(player::Merge(numbered(5, 10), numbered(7, 20)).number, 7);
  // 0 stands for no number found, so the later account gives way to the older one's 7.
  EXPECT_EQ(player::Merge(numbered(0, 20), numbered(7, 10)).number, 7);
  EXPECT_EQ(player::Merge(numbered(5, 10), numbered(0, 20)).number, 5);
}

TEST(MergeRecord, EveryRebusOfEitherAndThoseOfBothMerged) {
  const player::ProgressRecord mine{{1, Moments(10, 20, 0, 0)}, {2, Moments(30, 0, 0, 0)}};
  const player::ProgressRecord theirs{{2, Moments(25, 40, 1, 0)}, {3, Moments(5, 0, 0, 9)}};
  const player::ProgressRecord merged{
      {1, Moments(10, 20, 0, 0)}, {2, Moments(25, 40, 1, 0)}, {3, Moments(5, 0, 0, 9)}};
  EXPECT_EQ(player::Merge(mine, theirs), merged);
  EXPECT_EQ(player::Merge(theirs, mine), merged);
  // Merging a record with itself changes nothing: the 1 aid of rebus 2 stays 1 and is not added
  // up.
  EXPECT_EQ(player::Merge(merged, merged), merged);
}

TEST(Outcome, ShownCountsUnlessSolvedBeforeIt) {
  struct Case {
    std::int64_t solved, shown;
    Outcome outcome;
  };
  // A solve counts only if strictly earlier than the showing: at 50 and 50 the rebus is shown.
  const Case cases[] = {
      {0, 0, Outcome::kUnfinished}, {50, 0, Outcome::kSolved}, {0, 50, Outcome::kShown},
      {40, 50, Outcome::kSolved},   {60, 50, Outcome::kShown}, {50, 50, Outcome::kShown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(player::OutcomeOf(Moments(1, c.solved, 0, c.shown)), c.outcome)
        << c.solved << " " << c.shown;
  }
}

TEST(Tally, CountsSolvedWithAidsAmongThemAndShownApart) {
  const player::ProgressRecord record{
      {1, Moments(1, 10, 0, 0)},  {2, Moments(1, 10, 2, 0)}, {3, Moments(1, 10, 1, 5)},
      {4, Moments(1, 10, 0, 50)}, {5, Moments(1, 0, 0, 0)},  {6, Moments(1, 0, 0, 9)},
  };
  // Solved are 1, 2 and 4, the last because its solve at 10 came before the showing at 50. Shown
  // are 3 and 6; the aid of rebus 3 is not counted, since it was shown at 5 and solved at 10.
  // Rebus 5 is unfinished and counts nowhere.
  EXPECT_EQ(player::CountTally(record),
            (player::Tally{.solved = 3, .solved_with_aids = 1, .shown = 2}));
  EXPECT_EQ(player::CountTally({}), player::Tally{});
}

}  // namespace
