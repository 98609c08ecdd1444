#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/make_rebuses.h"

namespace genera {

// A request refused before anything is written, with the sentence that says why.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds `count` new rebuses after the folder's last number, each in a file of its own created
// anew, never over an existing one, FACILE ones first, then MEDIO, then DIFFICILE. Refuses, with
// nothing written, a folder with gaps in its numbering or entries that are not rebus files, and a
// count that would pass 9999. Returns the names written.
std::vector<std::string> AddRebuses(const std::filesystem::path& folder, std::size_t count,
                                    std::uint64_t seed, const generator::WordLists& lists,
                                    const generator::Dictionary& dictionary);

}  // namespace genera
