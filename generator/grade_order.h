#pragma once

#include <optional>
#include <vector>

#include "generator/generated_rebus.h"
#include "rebus/grade.h"

// The grade of a made rebus, as the players will show it, and the order a pack climbs in.
namespace generator {

// None when the reader does not read the puzzle as its solution in exactly one way.
std::optional<rebus::Grade> GradeOf(const GeneratedRebus& rebus);

// FACILE first, then MEDIO, then DIFFICILE; ungraded ones last. Within a grade no rebus gives
// away the next ones: eight numbers on, no answer shares a word family (the first
// kFamilyLetters letters of a content word that long); three on, no shorter content word (FAR,
// DUE); two on, no sign or digit group; next door, neither tra, su nor a repeated letter's count.
// PERIODO DI PERMESSO just before PRIMO PERIODO gives the second away, and one sign every other
// rebus becomes a habit. Each next rebus is one that breaks these least; of those, the one whose
// words and signs are furthest behind an even spread over the grade; of those, the first made.
void OrderByGrade(std::vector<GeneratedRebus>& rebuses);

}  // namespace generator
