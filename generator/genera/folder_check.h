#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "generator/word_data.h"

namespace genera {

// Reports, one line each, what would trouble the launcher or the player in a folder: gaps in
// the numbering, stray entries, files the player cannot read or that have no solution, diagrams
// that do not match the solution, and puzzles the conventions read no way, another way or more
// than one way. progress(done, total) is called after each entry.
std::vector<std::string> CheckFolder(const std::filesystem::path& folder,
                                     const generator::Dictionary& dictionary,
                                     const std::function<void(std::size_t, std::size_t)>& progress);

}  // namespace genera
