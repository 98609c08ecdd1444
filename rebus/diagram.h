#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rebus {

// The shape of a solution, one pattern per word: '#' for each letter box, and the apostrophes
// and hyphens inside the word where they are written ("#'#####" for L'ACQUA).
using Diagram = std::vector<std::string>;

inline constexpr char kBoxMark = '#';

// Far more letters than any rebus solution has; a diagram beyond it is not drawn.
inline constexpr int kMaxBoxes = 400;

// Reads a diagram line: word lengths in brackets, apart by blanks or commas, a word's parts
// joined by an apostrophe or a hyphen, as in "(8 5)" or "(1'5, 3)". Nothing when the line is
// not one.
std::optional<Diagram> ParseDiagramLine(std::string_view line);

// The diagram of a solution: one box per letter, the words apart where the solution has
// blanks, apostrophes and hyphens kept inside a word; anything else that is not a letter goes.
Diagram DeriveDiagram(std::string_view solution);

// The diagram written as in a rebus file, "(8 5)": what screen readers say.
std::string FormatDiagram(const Diagram& diagram);

int CountBoxes(const Diagram& diagram);

struct PuzzleDiagram {
  std::string puzzle;
  std::optional<Diagram> diagram;
};

// Takes a diagram line off the end of a puzzle, with the blank lines before it.
PuzzleDiagram SplitDiagram(std::string_view puzzle);

}  // namespace rebus
