/*
 * Maps rebus numbers to file names and back, takes stock of a folder of such files, and reads one
 * file into its puzzle, diagram line and solution. The scan relies on the strict name pattern to
 * tell numbered files from strays. Reading stops at the first problem and reports it in the
 * result, leaving the text fields unfilled.
 */
#include "generator/command/rebus_folder.h"

#include <algorithm>
#include <system_error>

#include "player/diagram.h"
#include "player/rebus_text.h"
#include "player/work_file.h"

namespace genera {

std::string RebusFileName(int number) {
  std::string digits = std::to_string(number);
  // Pads to four digits, so 7 gives vozzalino_0007.txt. The min keeps the unsigned subtraction
  // from wrapping for longer numbers, whose names NumberOfName does not accept.
  return "vozzalino_" + std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits +
         ".txt";
}

std::optional<int> NumberOfName(const std::string& name) {
  static constexpr std::string_view kPrefix = "vozzalino_", kSuffix = ".txt";
  // The exact length leaves room for just four characters between prefix and suffix, so each
  // number has a single accepted name.
  if (name.size() != kPrefix.size() + 4 + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return std::nullopt;
  int number = 0;
  for (std::size_t i = kPrefix.size(); i < kPrefix.size() + 4; ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    number = number * 10 + (name[i] - '0');
  }
  if (number < 1) return std::nullopt;
  return number;
}

FolderScan ScanFolder(const std::filesystem::path& folder) {
  FolderScan scan;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return scan;
  scan.exists = true;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    auto number = NumberOfName(name);
    std::error_code kind_error;
    // A directory with a fitting name is a stray. A dangling link is not a directory, so it keeps
    // its number and fails later, on reading.
    if (number && !it->is_directory(kind_error))
      scan.numbers.push_back(*number);
    else
      scan.strays.push_back(std::move(name));
  }
  // A listing cut short would hide entries: better no folder than half of one.
  if (error) return FolderScan{};
  std::sort(scan.numbers.begin(), scan.numbers.end());
  std::sort(scan.strays.begin(), scan.strays.end());
  // Walks the sorted numbers beside a running count, moving i only on a match: 1, 2, 4 leaves i at
  // the 4 while 3 is recorded as a gap.
  for (int n = 1, i = 0; n <= scan.last(); ++n) {
    if (scan.numbers[static_cast<std::size_t>(i)] == n)
      ++i;
    else
      scan.gaps.push_back(n);
  }
  return scan;
}

RebusFile ReadRebusFile(const std::filesystem::path& path) {
  RebusFile file;
  const player::FileBytes read = player::ReadRebusBytes(path);
  switch (read.problem) {
    case player::WorkFileProblem::kNone:
      break;
    case player::WorkFileProblem::kTooLarge:
      file.problem = FileProblem::kTooLarge;
      return file;
    default:  // missing (a dangling link) or not a plain file
      file.problem = FileProblem::kUnreadable;
      return file;
  }
  const std::optional<std::string> decoded = player::DecodeText(read.bytes);
  if (!decoded) {
    file.problem = FileProblem::kBinary;
    return file;
  }
  const player::RebusText text = player::ParseRebus(*decoded);
  if (text.puzzle.empty()) {
    file.problem = FileProblem::kEmpty;
    return file;
  }
  player::PuzzleDiagram split = player::SplitDiagram(text.puzzle);
  // A diagram is split off only when some puzzle remains beside it; otherwise the whole text stays
  // the puzzle.
  if (split.diagram && !split.puzzle.empty()) {
    file.puzzle = split.puzzle;
    file.diagram_line = player::FormatDiagram(*split.diagram);
  } else {
    file.puzzle = text.puzzle;
  }
  file.solution = text.solution;
  // A separator with nothing after it counts as no solution.
  file.has_solution = text.has_solution && !text.solution.empty();
  return file;
}

}  // namespace genera
