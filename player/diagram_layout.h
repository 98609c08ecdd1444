#pragma once

#include <vector>

#include "rebus/diagram.h"

namespace player {

// Where the boxes of a diagram go in an area, in pixels from its top left corner.
struct DiagramLayout {
  struct Cell {
    int x = 0;
    int y = 0;
    int box = -1;   // the box's number across the diagram, or -1 for a mark
    char mark = 0;  // the apostrophe or hyphen drawn in a mark's cell
  };
  int box_size = 0;  // boxes are squares this wide
  int mark_width = 0;
  int width = 0;  // of the rows' bounding rectangle
  int height = 0;
  std::vector<Cell> cells;
};

// Lays the diagram out in rows, centred, with boxes as large as the area allows but no larger
// than max_box_size. Words are not split across rows unless one alone is wider than the area.
// Below the smallest readable size the rows run past the area rather than shrink further.
DiagramLayout LayOutDiagram(const rebus::Diagram& diagram, int width, int height, int max_box_size);

}  // namespace player
