#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The help on reading as every player draws it: the introduction, then a table whose first row
// heads the example's columns and whose other rows are the conventions' rules. What each kind
// of cell looks like is said here once; a front end only sets the cells in its toolkit.
namespace player {

enum class HelpCellKind {
  kHead,     // over the example's columns
  kName,     // the rule's name: "NUMERI"
  kRule,     // how it is drawn and read
  kExample,  // the example drawn as in a rebus, lines apart by "\n", kept as written
  kReading,  // what the example reads
};

struct HelpCell {
  HelpCellKind kind;
  std::string text;  // UTF-8; empty for a head over no column
};

// Name, rule, example and reading, left to right.
inline constexpr int kHelpColumns = 4;

struct HelpTable {
  std::string introduction;
  // Each row kHelpColumns cells; the heads first.
  std::vector<std::vector<HelpCell>> rows;
};

HelpTable ReadingHelpTable();

// How a kind of cell is drawn, at the help's design size: the front end scales the pixels as it
// scales the rest of its chrome.
struct HelpCellStyle {
  std::uint32_t colour;  // 0xRRGGBB
  bool bold;
  int pixel_size;
  bool centred;
  // Its lines are the drawing's own: never broken, blanks kept.
  bool as_drawn;
};

HelpCellStyle StyleOf(HelpCellKind kind);

}  // namespace player
