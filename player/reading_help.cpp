#include "player/reading_help.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "player/player_look.h"
#include "player/reading_help_table.h"

namespace player {
namespace {

constexpr std::string_view kExampleIndent = "        ";
constexpr std::string_view kReadingIndent = "    ";

// A cell on lines of its own; what the table says by a column, the text says by an indent or
// a lead.
std::string PlainCell(const HelpCell& cell) {
  switch (cell.kind) {
    case HelpCellKind::kExample: {
      std::string lines;
      std::size_t begin = 0;
      while (begin <= cell.text.size()) {
        const std::size_t end = std::min(cell.text.find('\n', begin), cell.text.size());
        lines += std::string(kExampleIndent) + cell.text.substr(begin, end - begin) + "\n";
        begin = end + 1;
      }
      return lines;
    }
    case HelpCellKind::kReading:
      return std::string(kReadingIndent) + look::kExampleReadingLead + cell.text + "\n";
    default:
      return cell.text + "\n";
  }
}

}  // namespace

std::string ReadingHelpText() {
  const HelpTable table = ReadingHelpTable();
  std::string text = table.introduction + "\n";
  for (const std::vector<HelpCell>& row : table.rows) {
    // The heads name the columns, which plain text does not have.
    if (row.front().kind == HelpCellKind::kHead) continue;
    text += "\n";
    for (const HelpCell& cell : row) text += PlainCell(cell);
  }
  return text;
}

}  // namespace player
