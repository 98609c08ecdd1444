#pragma once

#include <string>
#include <string_view>
#include <vector>

// A rebus file as the generator writes it, for ReadRebusFile to read back.
namespace rebus {

// The puzzle, a blank line, the diagram of the word lengths, "---" and the solution, each line
// ending in "\n".
std::string RebusFileText(std::string_view puzzle, const std::vector<int>& word_lengths,
                          std::string_view solution);

}  // namespace rebus
