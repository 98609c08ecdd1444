/*
 * Lists a folder's rebuses as tab-separated lines, reading each file afresh and asking the
 * conventions for its grade and reading. A folder that cannot be opened gives an empty list, just
 * as an empty one does, so a caller who needs the difference must scan it first.
 */
#include "generator/genera/folder_list.h"

#include "generator/genera/rebus_folder.h"
#include "rebus/grade.h"
#include "rebus/reader.h"

namespace genera {
namespace {

std::string JoinLines(const std::string& puzzle) {
  std::string joined;
  std::size_t begin = 0;
  while (begin <= puzzle.size()) {
    // Empty lines add no separator: "A", an empty line and "B" give "A / B".
    std::size_t end = std::min(puzzle.find('\n', begin), puzzle.size());
    if (end > begin) {
      if (!joined.empty()) joined += " / ";
      joined += puzzle.substr(begin, end - begin);
    }
    begin = end + 1;
  }
  return joined;
}

std::string Number(int number) {
  std::string digits = std::to_string(number);
  // 7 becomes "0007". The min keeps the subtraction from wrapping below zero if a number has more
  // than four digits.
  return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

}  // namespace

std::vector<std::string> ListFolder(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  // The loop keeps the temporary scan alive, since it binds to a member of it.
  for (int number : ScanFolder(folder).numbers) {
    const FolderRebus file = ReadFolderRebus(folder / rebus::RebusFileName(number));
    std::string line = Number(number);
    line += '\t';
    if (file.problem != rebus::RebusFileProblem::kNone) {
      // The closing tab leaves an empty reading, so this line has four fields like the others.
      lines.push_back(line + "-\t(file illeggibile)\t");
      continue;
    }
    auto reading =
        file.has_solution ? rebus::SolutionReading(file.puzzle, file.solution) : std::nullopt;
    auto grade = file.has_solution ? rebus::GradeOf(file.puzzle, file.solution) : std::nullopt;
    line += grade ? std::string(rebus::GradeWord(*grade)) : "-";
    line += '\t';
    line += JoinLines(file.puzzle);
    line += '\t';
    // Without a reading the last field stays empty, but its tab is already there.
    if (reading) line += reading->shown;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace genera
