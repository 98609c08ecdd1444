#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/word_data.h"

// The generator: draws solutions under the conventions and keeps only the drawings that the
// reader, knowing nothing of how they were made, reads back as their solution and nothing else.
namespace rebus {

// The devices a drawing may use, for the figures of a run.
enum class Device { kNumber, kSign, kBetween, kOver, kCount, kLetterName };
inline constexpr std::size_t kDeviceCount = static_cast<std::size_t>(Device::kLetterName) + 1;
// Which devices a drawing uses, by Device.
using DeviceSet = std::array<bool, kDeviceCount>;
inline constexpr std::array<const char*, kDeviceCount> kDeviceNames = {
    "cifre", "segni", "tra", "su", "lettere ripetute", "nomi delle lettere"};

struct GeneratedRebus {
  std::string puzzle;    // lines apart by "\n"
  std::string solution;  // upper case, accents kept: "NESSUNO È PERFETTO"
  std::vector<int> word_lengths;
  DeviceSet devices{};
};

// Whether every word of a solution (lower case) is common, decent and no proper noun.
bool FitSolution(const std::vector<std::string>& words, const WordLists& lists,
                 const Dictionary& dictionary, const WordSet& common_words);

struct Figures {
  std::size_t candidates = 0;       // solutions tried
  std::size_t undrawable = 0;       // no drawing under the fairness rules
  std::size_t not_one_reading = 0;  // drawings the reader read otherwise, or more than one way
  std::size_t set_aside = 0;        // drawn with names alone, when those had their share
  std::array<std::size_t, kDeviceCount> by_device{};
};

// Makes up to `count` rebuses whose solutions are not among `used` (folded solutions, blanks
// between words), all different; the same data and seed give the same rebuses.
std::vector<GeneratedRebus> MakeRebuses(std::size_t count, std::uint64_t seed,
                                        const WordLists& lists, const Dictionary& dictionary,
                                        const WordSet& used, Figures* figures = nullptr);

// The text of a rebus file: the puzzle, a blank line, the diagram, "---" and the solution.
std::string RebusFileText(const GeneratedRebus& rebus);

}  // namespace rebus
