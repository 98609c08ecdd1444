#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rebus/installation_names.h"
#include "rebus/rebus_file.h"

// A folder of numbered rebus files as the launcher sees it: every entry counts as a rebus.
// Its files are named as rebus/installation_names.h says.
namespace genera {

struct FolderScan {
  bool exists = false;
  std::vector<int> numbers;         // of the entries named as rebus files, in order
  std::vector<std::string> strays;  // every other entry, by name, in order
  std::vector<int> gaps;            // numbers missing below the last one
  int last() const { return numbers.empty() ? 0 : numbers.back(); }
};

FolderScan ScanFolder(const std::filesystem::path& folder);

// A rebus file of the folder as the player would read it, its diagram line apart.
struct FolderRebus {
  rebus::RebusFileProblem problem = rebus::RebusFileProblem::kNone;
  std::string puzzle;        // without its diagram line
  std::string diagram_line;  // as written, empty when there is none
  std::string solution;
  bool has_solution = false;
};

FolderRebus ReadFolderRebus(const std::filesystem::path& path);

}  // namespace genera
