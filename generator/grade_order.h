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
// before PRIMO PERIODO gives the second away. Next-door ones share no sign, tra or su either.
inline constexpr std::size_t kFamilyGap = 3;

// What a rebus gives a solver who goes on to its neighbours: its answer's word families (a
// content word, or its first letters if long), and the signs, tra and su it is drawn with,
// marked "=" in front.
struct Spoilers {
  std::vector<std::string> families;
  std::vector<std::string> devices;
};
Spoilers SpoilersOf(std::string_view puzzle, std::string_view solution, const DeviceSet& devices);

// How many of the rules above two rebuses this many numbers apart break between them.
int Clashes(const Spoilers& a, const Spoilers& b, std::size_t apart);

// None when the reader does not read the puzzle as its solution in exactly one way.
std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus);

// FACILE first, then MEDIO, then DIFFICILE; ungraded ones last. Within a grade each next
// rebus is one that clashes least with those just before it; of those, the one whose
// spoilers most rebuses left in its grade share; of those, the first made.
void OrderByGrade(std::vector<GeneratedRebus>& rebuses);

}  // namespace generator
