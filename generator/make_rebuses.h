#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/word_data.h"
#include "rebus/conventions.h"

// The generator: draws solutions under the conventions and keeps only the drawings that the
// reader, knowing nothing of how they were made, reads back as their solution and nothing else.
namespace rebus {

// Which devices a drawing uses, by Device.
using DeviceSet = std::array<bool, kDeviceCount>;

struct GeneratedRebus {
  std::string puzzle;    // lines apart by "\n"
  std::string solution;  // upper case, accents kept: "NESSUNO È PERFETTO"
  std::vector<int> word_lengths;
  DeviceSet devices{};
};

// Whether every word of a solution (lower case) is common, decent and no proper noun.
bool FitSolution(const std::vector<std::string>& words, const WordLists& lists,
                 const Dictionary& dictionary, const WordSet& common_words);

// How large the pool was at each step of a run.
struct Figures {
  std::size_t answers = 0;          // answers looked at, best first
  std::size_t fit = 0;              // of them, common, decent words of a length to draw
  std::size_t candidates = 0;       // of them, holding a device word, drawn in earnest
  std::size_t drawings = 0;         // different drawings made of them
  std::size_t undrawable = 0;       // no drawing under the fairness rules
  std::size_t not_one_reading = 0;  // drawings the reader read otherwise, or more than one way
  std::size_t read_back = 0;        // answers with a drawing read back as them alone
  std::size_t below_par = 0;        // whose best was names alone, or too many plain letters
  std::size_t set_aside = 0;        // not drawn, a word of theirs having had its share
  std::size_t left_out = 0;         // drawn, and left out so that the pack's shares hold
  std::array<std::size_t, kDeviceCount> by_device{};
};

// Makes up to `count` rebuses whose solutions are not among `used` (folded solutions, blanks
// between words), all different, from the answers best first, each the best of many drawings
// by the score of docs/rebus-format.md; the same data and seed give the same rebuses. No line
// of theirs is among `used_lines` (lines of the folder's puzzles, blanks trimmed).
std::vector<GeneratedRebus> MakeRebuses(std::size_t count, std::uint64_t seed,
                                        const WordLists& lists, const Dictionary& dictionary,
                                        const WordSet& used, Figures* figures = nullptr,
                                        const WordSet& used_lines = {});

// The text of a rebus file: the puzzle, a blank line, the diagram, "---" and the solution.
std::string RebusFileText(const GeneratedRebus& rebus);

}  // namespace rebus
