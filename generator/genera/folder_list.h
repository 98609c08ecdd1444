#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace genera {

// One line per rebus file of the folder, in the order of their numbers: the number, the grade,
// the puzzle with its lines joined by " / ", and how it reads as its solution, apart by tabs.
// A rebus the conventions do not read as its solution in one way has "-" for its grade and no
// reading; a file that cannot be read has "-" and the reason in place of its puzzle.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

}  // namespace genera
