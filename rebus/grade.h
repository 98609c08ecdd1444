#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "rebus/reader.h"

// How hard a rebus is, from its puzzle and solution alone, by a model of how a solver works
// (docs/rebus-format.md): what it must apply and sift widens the answers it weighs, what it is
// sure of (plain letters in place) narrows them.
namespace rebus {

enum class Grade { kFacile, kMedio, kDifficile };

// "FACILE", "MEDIO", "DIFFICILE".
std::string_view GradeWord(Grade grade);

// What the grade is made of, for people who want to see why.
struct GradeFactors {
  DeviceUses devices;        // in the single reading of the solution
  std::size_t readings = 0;  // readings of the puzzle with any word accepted, at most kMaxSifted
  int rarity = 0;            // of the answer's rarest word of three letters or more, 0 to 2
  bool cesura = false;       // a piece of the reading runs across a break between words
  int second_readings = 0;   // pieces read the way a solver tries second: its first reading fails
  double plain_share = 0;    // of the answer's letters, those drawn as they read, in place
  int points = 0;            // the sum the grade is cut from
  Grade grade = Grade::kFacile;
};

// Readings beyond this many count as this many.
inline constexpr std::size_t kMaxSifted = 32;
// Points up to kMaxFacilePoints grade FACILE, from kMinDifficilePoints DIFFICILE, MEDIO between.
inline constexpr int kMaxFacilePoints = 3;
inline constexpr int kMinDifficilePoints = 6;
// Beyond this share of plain letters a solver has so much to go on that the rebus loses a
// point and is never DIFFICILE.
inline constexpr double kFewPlainShare = 0.65;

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
