/*
 * Puts the diagram above the "---" line, so that ParseRebus, which splits at the first such line,
 * returns it in the puzzle half.
 */
#include "rebus/rebus_file_writer.h"

#include "rebus/diagram.h"

namespace rebus {

std::string RebusFileText(std::string_view puzzle, const std::vector<int>& word_lengths,
                          std::string_view solution) {
  Diagram diagram;
  for (int length : word_lengths) diagram.emplace_back(static_cast<std::size_t>(length), kBoxMark);
  std::string text(puzzle);
  text += "\n\n";
  text += FormatDiagram(diagram);
  text += "\n---\n";
  text += solution;
  text += '\n';
  return text;
}

}  // namespace rebus
