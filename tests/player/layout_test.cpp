// Where the player puts its boxes, its text and its help buttons, for every front end alike.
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
#include "tests/support/fs_path.h"
#include "tests/support/temp_dir.h"

namespace {

using player::GameState;
using player::RebusGame;
using rebus::Diagram;

// Three areas, a wide one, a middling one and a narrow tall one, put the same diagram on different
// numbers of rows and, in the narrow one, in smaller boxes.
TEST(LayoutTest, BoxesStayInsideTheAreaAndWordsStayWhole) {
  // The words' lengths 2, 7, 4, 4, 2 and 5 add up to the 24 cells asserted below; cells 0 and 1
  // are the first word, so 2 to 8 are the second.
  const rebus::Diagram diagram{"##", "#######", "####", "####", "##", "#####"};
  for (const auto& [width, height] : {std::pair{1800, 300}, {600, 300}, {300, 400}}) {
    const player::DiagramLayout layout = player::LayOutDiagram(diagram, width, height, 72);
    ASSERT_EQ(layout.cells.size(), 24u);
    // Starting at -1 lets a first row at y 0 pass; after that, cells come in reading order, so y
    // may stay or grow but not fall back.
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
  // The last argument is the box size wanted, kept where there is room for it.
  EXPECT_EQ(player::LayOutDiagram(diagram, 1800, 300, 72).box_size, 72);
  // Seven boxes side by side in 300 can be at most 42 wide even without gaps, so the 72 wanted has
  // to shrink for the longest word to stay whole.
  EXPECT_LT(player::LayOutDiagram(diagram, 300, 400, 72).box_size, 40);
}

TEST(LayoutTest, AWordWiderThanTheAreaBreaksAcrossRows) {
  // Kept on one row, 60 boxes in 200 would be 3 pixels wide at most; the word is broken instead,
  // which the last cell's lower row shows.
  const player::DiagramLayout layout = player::LayOutDiagram({std::string(60, '#')}, 200, 2000, 72);
  for (const auto& cell : layout.cells) EXPECT_LE(cell.x + layout.box_size, 200);
  EXPECT_GT(layout.cells.back().y, layout.cells.front().y);
}

// The limit counts characters, not bytes, and the ellipsis comes on top of it: three characters at
// a limit of 3 are left alone, four become three and the ellipsis.
TEST(ShownTextTest, LongTextsAreCutAtACharacter) {
  EXPECT_EQ(player::ShortenForShow("ABC", 3), "ABC");
  EXPECT_EQ(player::ShortenForShow("ABCD", 3), "ABC\xE2\x80\xA6");
  // Each letter here is two bytes, so a limit of 2 keeps four bytes, and the ellipsis adds three.
  // Cutting by bytes would keep one letter.
  EXPECT_EQ(player::ShortenForShow("\xC3\x88\xC3\x88\xC3\x88", 2), "\xC3\x88\xC3\x88\xE2\x80\xA6");
  // With no limit given, kMaxShownCharacters applies; each A is one byte, so the size is that
  // count plus the ellipsis's three bytes.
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
  // The outer function ignores its two arguments and hands back a measure that makes a width of
  // its count of units. The cases are plain ASCII, where bytes and characters agree.
  const player::SetRows set = player::SetCutText(text, room, 1.0, [](std::size_t, std::size_t) {
    return [](std::size_t units) { return static_cast<double>(units); };
  });
  std::vector<std::string> shown;
  for (const player::TextRow& row : set.rows) {
    EXPECT_LE(row.width, width);
    // Rows are offsets into the text, and the mark is only a flag on the row, so the "~" is added
    // here to make it visible to the comparison.
    shown.push_back(std::string(text.substr(row.begin, row.end - row.begin)) +
                    (row.marked ? "~" : ""));
  }
  return shown;
}

struct CutCase {
  const char* name;
  std::string text;
  double width;
  // Zero still yields one row: NoRowHeld expects "DA~", not an empty result.
  std::size_t rows;
  std::vector<std::string> shown;  // "~" for the mark
};

class CutTextTest : public testing::TestWithParam<CutCase> {};

// Whatever the text's shape, what the room holds of it ends in the mark; a text that fits is
// left whole.
TEST_P(CutTextTest, LastRowEndsInTheMark) {
  EXPECT_EQ(CutRows(GetParam().text, GetParam().width, GetParam().rows), GetParam().shown);
}

// The mark takes one of the width's pixels, so FGHIJ, which fills 5, gives up its J. A line broken
// for width is marked on each row: "CA NE" and the mark make 6. DA in ManyShortLines ends at its
// own line break and has no mark, while S has one because text follows it. In BlankBeforeTheCut,
// four characters would leave "ABC ", and the blank before the mark is dropped.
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
  // Each part is a share of the free height and a fixed height; the cases use one or the other and
  // leave the unused one at 0.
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
  // The loop indexes both lists by one counter, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(spans.size(), column.spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].top, column.spans[i].top) << i;
    EXPECT_EQ(spans[i].height, column.spans[i].height) << i;
  }
}

// In WholePixels the parts end at 10 * 3/6 = 5, 10 * 5/6 = 8 rounded down, and 10, so the heights
// are 5, 3 and 2 with no pixel lost. In TooShort, 20 less the gap of 10 and the fixed 30 is below
// zero: the share gets 0, and the fixed part keeps its 30 and runs past the bottom.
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
  std::vector<int> lefts;  // of the whole row, centred in room from 0
};

class HelpRowTest : public testing::TestWithParam<HelpRowCase> {};

// Pieces are button, key, button, key...: 4 between a button and its key, 10 between pairs.
TEST_P(HelpRowTest, PairsWrapOnlyWhenTheRowIsTooWide) {
  const HelpRowCase& row = GetParam();
  const player::HelpGaps gaps{4, 10};
  // One group with all the pairs, two widths to a pair, so only the room can cause a wrap.
  const std::size_t pairs[] = {row.widths.size() / 2};
  // Only the first row's count is compared; the lefts below are those of all the pieces in a
  // single row, whether or not they would wrap.
  EXPECT_EQ(player::HelpRowPairs(row.widths, pairs, gaps, row.room).front(), row.first_row_pairs);
  EXPECT_EQ(player::HelpRowLefts(row.widths, gaps, 0, row.room), row.lefts);
}

// OneRow steps from 5 by 30 + 4 to 39, by 6 + 10 to 55, and by 30 + 4 to 89. Three pairs need 3 *
// 40 + 2 * 10 = 140, and centring them in 100 would start at -20, so the row starts at 0 instead.
// A lone pair of 40 keeps its row even in a room of 20.
INSTANTIATE_TEST_SUITE_P(
    Rows, HelpRowTest,
    testing::Values(
        // 30 + 4 + 6 + 10 + 30 + 4 + 6 = 90 in 100: 5 either side.
        HelpRowCase{"OneRow", {30, 6, 30, 6}, 100, 2, {5, 39, 55, 89}},
        HelpRowCase{"JustFits", {30, 6, 30, 6}, 90, 2, {0, 34, 50, 84}},
        HelpRowCase{"LastPairWraps", {30, 6, 30, 6, 30, 6}, 100, 2, {0, 34, 50, 84, 100, 134}},
        HelpRowCase{"TwoPairsWrap",
                    {30, 6, 30, 6, 30, 6, 30, 6},
                    90,
                    2,
                    {0, 34, 50, 84, 100, 134, 150, 184}},
        HelpRowCase{"AllButTheFirstWrap",
                    {30, 6, 30, 6, 30, 6, 30, 6},
                    40,
                    1,
                    {0, 34, 50, 84, 100, 134, 150, 184}},
        HelpRowCase{"OnePairNeverWraps", {30, 6}, 20, 1, {0, 34}}),
    [](const testing::TestParamInfo<HelpRowCase>& info) { return info.param.name; });

struct RowsCase {
  const char* name;
  std::vector<int> widths;
  // How many pairs each group has; rows below lists the pairs on each row, all groups in one list.
  std::vector<std::size_t> groups;
  int room;
  std::vector<std::size_t> rows;
};

class HelpRowsTest : public testing::TestWithParam<RowsCase> {};

// Each group on rows of its own, however wide the room; within a group, as many pairs as fit.
TEST_P(HelpRowsTest, GroupsTakeRowsOfTheirOwn) {
  const RowsCase& c = GetParam();
  EXPECT_EQ(player::HelpRowPairs(c.widths, c.groups, {4, 10}, c.room), c.rows);
}

// At 139 the second group is one pixel short of its 140 and splits into 2 and 1, while the first
// group's row is untouched. At 50 one pair of 40 fits but not two. A group of 0 pairs adds no row,
// so {0, 3} in a wide room gives a single row of 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, HelpRowsTest,
    testing::Values(
        // Two helps and three ways round, each pair 40 across: 90 for two, 140 for three.
        RowsCase{"TwoRowsInAWideWindow", {30, 6, 30, 6, 30, 6, 30, 6, 30, 6}, {2, 3}, 1000, {2, 3}},
        RowsCase{"ThreeJustFit", {30, 6, 30, 6, 30, 6, 30, 6, 30, 6}, {2, 3}, 140, {2, 3}},
        RowsCase{"TheWaysRoundWrap", {30, 6, 30, 6, 30, 6, 30, 6, 30, 6}, {2, 3}, 139, {2, 2, 1}},
        RowsCase{"OnePairARow", {30, 6, 30, 6, 30, 6, 30, 6, 30, 6}, {2, 3}, 50, {1, 1, 1, 1, 1}},
        RowsCase{"OnePairWiderThanTheRoom", {30, 6, 30, 6, 30, 6}, {0, 3}, 20, {1, 1, 1}},
        RowsCase{"TheHelpsGone", {30, 6, 30, 6, 30, 6}, {0, 3}, 1000, {3}},
        RowsCase{"Nothing", {}, {0, 0}, 1000, {}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return info.param.name; });

struct GradeSpotCase {
  const char* name;
  int window_width;
  int side_margin;
  int top_margin;
  int text_width;
  int text_height;
  // In order: left, top, width, height and column_top.
  player::GradeSpot spot;
};

class GradeSpotTest : public testing::TestWithParam<GradeSpotCase> {};

TEST_P(GradeSpotTest, WordSitsInTheTopMarginAgainstTheRightOne) {
  const GradeSpotCase& c = GetParam();
  const player::GradeSpot spot =
      player::PlaceGrade(c.window_width, c.side_margin, c.top_margin, c.text_width, c.text_height);
  EXPECT_EQ(spot.left, c.spot.left);
  EXPECT_EQ(spot.top, c.spot.top);
  EXPECT_EQ(spot.width, c.spot.width);
  EXPECT_EQ(spot.height, c.spot.height);
  // The column starts at the top margin or at the word's height, whichever is greater: 32 in
  // RoomyMargin, 12 in ShortMargin.
  EXPECT_EQ(spot.column_top, c.spot.column_top);
}

// In ShortMargin the left is 320 - 12 - 50 = 258, and since 9 less 12 is negative the top stays at
// 0 rather than going above the window.
INSTANTIATE_TEST_SUITE_P(
    Margins, GradeSpotTest,
    testing::Values(
        // 960 less 40 is the right edge; 32 less 20, halved, above the word.
        GradeSpotCase{"RoomyMargin", 960, 40, 32, 90, 20, {830, 6, 90, 20, 32}},
        GradeSpotCase{"JustFits", 960, 40, 20, 90, 20, {830, 0, 90, 20, 20}},
        // A small window's margin of 9 under a word 12 high: the column moves down to 12.
        GradeSpotCase{"ShortMargin", 320, 12, 9, 50, 12, {258, 0, 50, 12, 12}}),
    [](const testing::TestParamInfo<GradeSpotCase>& info) { return info.param.name; });

}  // namespace
