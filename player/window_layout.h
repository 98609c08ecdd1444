#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Where the player's window puts its parts, in pixels the front end has measured: the column
// of puzzle, boxes, result, solution and reading, the row or two of helps under it, and the
// grade above it.
namespace player {

// A part of the column: a share of the height the fixed parts leave, or a height of its own.
struct ColumnPart {
  int stretch = 0;
  int fixed = 0;
};

struct ColumnSpan {
  int top = 0;
  int height = 0;
};

// The parts from top down to bottom, spacing apart. Shares end on whole pixels that add up
// to all there is; a column too short gives the stretching parts nothing.
std::vector<ColumnSpan> LayOutColumn(std::span<const ColumnPart> parts, int top, int bottom,
                                     int spacing);

// The helps' row: widths of a button, its key cap, the next button, its key cap, and so on.
// Each key is key_gap after its button, each button pair_gap after the key before it.
struct HelpGaps {
  int key_gap = 0;
  int pair_gap = 0;
};

int HelpRowWidth(std::span<const int> widths, HelpGaps gaps);

// The rows of buttons: the game's helps (AIUTO, MOSTRA SOLUZIONE) on a row of their own, and
// the ways round the game (COME SI LEGGE, PROSSIMO, I MIEI REBUS) on a second, each row centred
// (HelpRowLefts). groups: how many pairs each group has, in order, hidden ones left out; a group
// of none takes no row. A group wider than room goes on as many rows as it needs, as many pairs
// on each as fit, one at least. The answer: how many pairs each row holds, from the top.
std::vector<std::size_t> HelpRowPairs(std::span<const int> widths,
                                      std::span<const std::size_t> groups, HelpGaps gaps, int room);

// The left edge of each piece of a row centred in [left, left + room).
std::vector<int> HelpRowLefts(std::span<const int> widths, HelpGaps gaps, int left, int room);

// The grade's word, in the window's top margin: its right edge on the side margin, centred in
// the margin's height. In a margin too short for it the word starts at the window's top, and
// the column starts under the word rather than under the margin.
struct GradeSpot {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int column_top = 0;
};

GradeSpot PlaceGrade(int window_width, int side_margin, int top_margin, int text_width,
                     int text_height);

}  // namespace player
