#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "generator/generated_rebus.h"
#include "generator/word_data.h"

// The generator: draws solutions under the conventions and keeps only the drawings that the
// reader, knowing nothing of how they were made, reads back as their solution and nothing else.
namespace generator {

// Makes up to `count` rebuses whose solutions are not among `used` (folded solutions, blanks
// between words), all different, from the answers best first, each the best of many drawings
// by the score of docs/rebus-format.md; the same data and seed give the same rebuses. No line
// of theirs is among `used_lines` (lines of the folder's puzzles, blanks trimmed).
std::vector<GeneratedRebus> MakeRebuses(std::size_t count, std::uint64_t seed,
                                        const WordLists& lists, const Dictionary& dictionary,
                                        const WordSet& used, Figures* figures = nullptr,
                                        const WordSet& used_lines = {});

}  // namespace generator
