/*
 * Reads a rebus folder from disk for the commands that add, check and list. One function sorts the
 * entries into numbered files and strays and works out the gaps; the other loads a single file and
 * sets its diagram line apart from the puzzle. Both report trouble in the value they return,
 * through exists and problem, which callers must look at before the other fields.
 */
#include "generator/genera/rebus_folder.h"

#include <algorithm>
#include <system_error>

#include "platform/whole_file.h"
#include "rebus/diagram.h"

namespace genera {

FolderScan ScanFolder(const std::filesystem::path& folder) {
  FolderScan scan;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return scan;
  scan.exists = true;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    auto number = rebus::RebusNumberOfName(name);
    // Kept apart from the listing's error, so that one entry whose kind cannot be told does not
    // end the loop.
    std::error_code kind_error;
    // A directory named like a rebus file is a stray. A link to nothing is not a directory, so it
    // keeps its number and fails later, when it is read.
    if (number && !it->is_directory(kind_error))
      scan.numbers.push_back(*number);
    else
      scan.strays.push_back(std::move(name));
  }
  // A listing cut short would hide entries: better no folder than half of one.
  if (error) return FolderScan{};
  // Directory entries come in no set order, while last() and the search for gaps need the numbers
  // sorted.
  std::sort(scan.numbers.begin(), scan.numbers.end());
  std::sort(scan.strays.begin(), scan.strays.end());
  // Walks 1 to last() beside the sorted numbers: 1, 2, 5 leave 3 and 4 as gaps. The index stays in
  // range because the final number is met at the final step; this needs distinct numbers from 1
  // up.
  for (int n = 1, i = 0; n <= scan.last(); ++n) {
    if (scan.numbers[static_cast<std::size_t>(i)] == n)
      ++i;
    else
      scan.gaps.push_back(n);
  }
  return scan;
}

FolderRebus ReadFolderRebus(const std::filesystem::path& path) {
  FolderRebus file;
  // UTF-8 on every system, where string() on Windows would use the local code page. The copy below
  // changes char8_t to char, byte for byte.
  const std::u8string name = path.u8string();
  const platform::BoundedFile bytes =
      platform::ReadFileUpTo(std::string(name.begin(), name.end()), rebus::kMaxRebusFileBytes);
  // The player's own reading: one that stops the player stops the rebus here too.
  switch (bytes.state) {
    case platform::BoundedFile::State::kMissing:
      file.problem = rebus::RebusFileProblem::kMissing;
      return file;
    case platform::BoundedFile::State::kTooLarge:
      file.problem = rebus::RebusFileProblem::kTooLarge;
      return file;
    case platform::BoundedFile::State::kUnreadable:
      file.problem = rebus::RebusFileProblem::kUnreadable;
      return file;
    case platform::BoundedFile::State::kRead:
      break;
  }
  const rebus::RebusFile read = rebus::ParseRebusFile(bytes.bytes);
  file.problem = read.problem;
  if (file.problem != rebus::RebusFileProblem::kNone) return file;
  rebus::PuzzleDiagram split = rebus::SplitDiagram(read.rebus.puzzle);
  // When nothing but a diagram would be left, the text stays whole as the puzzle, so that the
  // puzzle is not emptied.
  if (split.diagram && !split.puzzle.empty()) {
    file.puzzle = split.puzzle;
    // Rebuilt from the parsed diagram, so its spacing may differ from the file's.
    file.diagram_line = rebus::FormatDiagram(*split.diagram);
  } else {
    file.puzzle = read.rebus.puzzle;
  }
  file.solution = read.rebus.solution;
  // A solution part that is present but empty counts as none.
  file.has_solution = read.rebus.has_solution && !read.rebus.solution.empty();
  return file;
}

}  // namespace genera
