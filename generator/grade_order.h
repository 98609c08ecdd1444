#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/generated_rebus.h"
#include "rebus/grade.h"

// The grade of a made rebus, as the players will show it, and the order a pack climbs in.
namespace generator {

// Rebuses this close in a pack's numbers share no word family: PERIODO DI PERMESSO just
// before PRIMO PERIODO gives the second away. Those this close share no shorter word (FAR, DUE),
// those this close no sign or digit group, and next-door ones neither tra nor su: one sign
// every other rebus becomes a habit.
inline constexpr std::size_t kFamilyGap = 8;
inline constexpr std::size_t kShortWordGap = 3;
inline constexpr std::size_t kSignGap = 2;

// What a rebus gives a solver who goes on to its neighbours: its answer's word families (the
// first kFamilyLetters letters of a content word that long or longer) and shorter content
// words, the signs and digit groups it draws, and "tra" and "su" when it is drawn with them.
struct Spoilers {
  std::vector<std::string> families;
  std::vector<std::string> short_words;
  std::vector<std::string> signs;
  std::vector<std::string> shapes;
};
Spoilers SpoilersOf(std::string_view puzzle, std::string_view solution, const DeviceSet& devices);

// How many of the rules above two rebuses this many numbers apart break between them.
int Clashes(const Spoilers& a, const Spoilers& b, std::size_t apart);

// None when the reader does not read the puzzle as its solution in exactly one way.
std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus);

// FACILE first, then MEDIO, then DIFFICILE; ungraded ones last. Within a grade each next
// rebus is one that clashes least with those just before it; of those, the one whose
// spoilers are furthest behind an even spread over the grade; of those, the first made.
void OrderByGrade(std::vector<GeneratedRebus>& rebuses);

}  // namespace generator
