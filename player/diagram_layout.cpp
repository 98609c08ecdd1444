/*
 * Finds the largest box size at which a diagram's words fit an area and gives each cell its place.
 * Place lays out one size from the left edge, noting where each row ends and how wide it is.
 * LayOutDiagram calls it at the smallest size to learn whether a word must be cut, then for each
 * size a bisection tries, and last for the size chosen, whose rows it centres.
 */
#include "player/diagram_layout.h"

#include <algorithm>
#include <cstddef>

namespace player {
namespace {

constexpr int kMinBoxSize = 14;

struct Metrics {
  int box;
  int mark;
  int spacing;  // between the cells of a word
  int word_gap;
  int row_gap;
};

Metrics MetricsFor(int box_size) {
  return {box_size, std::max(4, box_size / 3), std::max(2, box_size / 10),
          std::max(6, box_size / 2), std::max(4, box_size / 4)};
}

// Rows of cells at the given size, left aligned; each row's width is kept for centring.
DiagramLayout Place(const rebus::Diagram& diagram, int width, const Metrics& m,
                    std::vector<std::pair<std::size_t, int>>& rows, bool& split) {
  split = false;
  DiagramLayout layout;
  layout.box_size = m.box;
  layout.mark_width = m.mark;
  rows.clear();
  int x = 0;
  int y = 0;
  int box = 0;
  const auto cell_width = [&](char c) { return c == rebus::kBoxMark ? m.box : m.mark; };
  const auto new_row = [&] {
    rows.emplace_back(layout.cells.size(), x);
    x = 0;
    y += m.box + m.row_gap;
  };
  for (const std::string& word : diagram) {
    // Starts one spacing short, as the last cell has none after it: two boxes of 30 with a spacing
    // of 3 give -3 + 33 + 33 = 63.
    int word_width = -m.spacing;
    for (const char c : word) word_width += cell_width(c) + m.spacing;
    const int start = x == 0 ? 0 : x + m.word_gap;
    if (x > 0 && start + word_width > width) new_row();
    x = x == 0 ? 0 : x + m.word_gap;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const int w = cell_width(word[i]);
      // Reached only by a word wider than the area, since any other was moved to a new row whole.
      if (x > 0 && x + w > width && i > 0) {
        new_row();
        split = true;
      }
      layout.cells.push_back({x, y, word[i] == rebus::kBoxMark ? box++ : -1,
                              word[i] == rebus::kBoxMark ? '\0' : word[i]});
      x += w + m.spacing;
    }
    x -= m.spacing;
  }
  rows.emplace_back(layout.cells.size(), x);
  layout.height = y + m.box;
  for (const auto& row : rows) layout.width = std::max(layout.width, row.second);
  return layout;
}

}  // namespace

DiagramLayout LayOutDiagram(const rebus::Diagram& diagram, int width, int height,
                            int max_box_size) {
  std::vector<std::pair<std::size_t, int>> rows;
  bool split = false;
  // Only the split flag of this trial counts; it is copied below because the later calls of Place
  // overwrite it.
  Place(diagram, width, MetricsFor(kMinBoxSize), rows, split);
  // Smaller boxes are better than a word cut in two, unless even the smallest cannot help.
  const bool must_split = split;
  const auto fits = [&](int size) {
    const DiagramLayout layout = Place(diagram, width, MetricsFor(size), rows, split);
    return layout.width <= width && layout.height <= height && (must_split || !split);
  };
  int low = kMinBoxSize;
  int high = std::max(low, max_box_size);
  while (low < high) {
    // Rounded up so that the search ends: from 14 and 15 it tries 15, where 14 would leave low
    // unchanged for ever.
    const int middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // Placed again because the last size tried may not be the one chosen, and rows must belong to
  // this layout.
  DiagramLayout layout = Place(diagram, width, MetricsFor(low), rows, split);
  const int top = std::max(0, (height - layout.height) / 2);
  std::size_t cell = 0;
  // A row's end is one past its last cell, so the one index runs on from row to row.
  for (const auto& [row_end, row_width] : rows) {
    const int left = std::max(0, (width - row_width) / 2);
    for (; cell < row_end; ++cell) {
      layout.cells[cell].x += left;
      layout.cells[cell].y += top;
    }
  }
  return layout;
}

}  // namespace player
