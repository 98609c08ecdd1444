#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "rebus/reader.h"

// How hard a rebus is, from its puzzle and solution alone: the devices its single reading
// applies, how many readings the conventions allow to sift, and how rare its answer is.
namespace rebus {

enum class Grade { kFacile, kMedio, kDifficile };

// "FACILE", "MEDIO", "DIFFICILE".
std::string_view GradeWord(Grade grade);

// What the grade is made of, for people who want to see why.
struct GradeFactors {
  DeviceUses devices;        // in the single reading of the solution
  std::size_t readings = 0;  // readings of the puzzle with any word accepted, at most kMaxSifted
  int rarity = 0;            // of the answer's rarest word of three letters or more, 0 to 2
  int points = 0;            // the sum the grade is cut from
  Grade grade = Grade::kFacile;
};

// Readings beyond this many count as this many.
inline constexpr std::size_t kMaxSifted = 32;
// Points up to kMaxFacilePoints grade FACILE, from kMinDifficilePoints DIFFICILE, MEDIO between.
inline constexpr int kMaxFacilePoints = 3;
inline constexpr int kMinDifficilePoints = 5;

// None when the rebus is not readable: the conventions do not read the puzzle as its solution
// in exactly one way.
std::optional<GradeFactors> GradeFactorsOf(std::string_view puzzle, std::string_view solution);
std::optional<Grade> GradeOf(std::string_view puzzle, std::string_view solution);
// The same for a rebus whose single reading (SolutionReading) is known already: only the
// readings to sift are looked for.
GradeFactors GradeFactorsOf(const Reading& reading, std::string_view puzzle,
                            std::string_view solution);
Grade GradeOf(const Reading& reading, std::string_view puzzle, std::string_view solution);

}  // namespace rebus
