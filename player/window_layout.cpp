/*
 * Turns measured pixel sizes into positions by integer arithmetic, keeping nothing between calls.
 * The column shares its free height among the stretching parts; the helps are split into rows of
 * pairs, and each row is then centred. Measuring, splitting and centring all take their gaps from
 * GapBefore, so a row found to fit is placed at the same width.
 */
#include "player/window_layout.h"

#include <algorithm>

namespace player {
namespace {

int GapBefore(std::size_t piece, HelpGaps gaps) {
  return piece == 0 ? 0 : piece % 2 == 1 ? gaps.key_gap : gaps.pair_gap;
}

}  // namespace

std::vector<ColumnSpan> LayOutColumn(std::span<const ColumnPart> parts, int top, int bottom,
                                     int spacing) {
  std::vector<ColumnSpan> spans;
  if (parts.empty()) return spans;
  int shared = bottom - top - static_cast<int>(parts.size() - 1) * spacing;
  int stretches = 0;
  for (const ColumnPart& part : parts) {
    shared -= part.fixed;
    stretches += part.stretch;
  }
  shared = std::max(0, shared);
  int y = top;
  int given = 0;
  int stretch_so_far = 0;
  for (const ColumnPart& part : parts) {
    int height = part.fixed;
    if (part.stretch > 0) {
      stretch_so_far += part.stretch;
      // Each share is the difference of two running totals, so rounding never loses a pixel: 10
      // pixels over three parts of stretch 1 end at 3, 6 and 10, giving 3, 3 and 4.
      const int until = shared * stretch_so_far / stretches;
      height = until - given;
      given = until;
    }
    spans.push_back({y, height});
    y += height + spacing;
  }
  return spans;
}

int HelpRowWidth(std::span<const int> widths, HelpGaps gaps) {
  int width = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) width += GapBefore(i, gaps) + widths[i];
  return width;
}

std::vector<std::size_t> HelpRowPairs(std::span<const int> widths,
                                      std::span<const std::size_t> groups, HelpGaps gaps,
                                      int room) {
  std::vector<std::size_t> rows;
  std::size_t first = 0;
  for (const std::size_t group : groups) {
    std::size_t left = group;
    while (left > 0) {
      // The first pair is taken unmeasured: one wider than the room still gets a row, and left
      // always shrinks.
      std::size_t fit = 1;
      while (fit < left && HelpRowWidth(widths.subspan(2 * first, 2 * (fit + 1)), gaps) <= room) {
        ++fit;
      }
      rows.push_back(fit);
      first += fit;
      left -= fit;
    }
  }
  return rows;
}

std::vector<int> HelpRowLefts(std::span<const int> widths, HelpGaps gaps, int left, int room) {
  std::vector<int> lefts;
  // A row wider than the room starts at left and runs over on the right.
  int x = left + std::max(0, room - HelpRowWidth(widths, gaps)) / 2;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    x += GapBefore(i, gaps);
    lefts.push_back(x);
    x += widths[i];
  }
  return lefts;
}

GradeSpot PlaceGrade(int window_width, int side_margin, int top_margin, int text_width,
                     int text_height) {
  GradeSpot spot;
  spot.width = text_width;
  spot.height = text_height;
  spot.left = window_width - side_margin - text_width;
  spot.top = std::max(0, (top_margin - text_height) / 2);
  spot.column_top = std::max(top_margin, spot.top + text_height);
  return spot;
}

}  // namespace player
